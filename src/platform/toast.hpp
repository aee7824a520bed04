#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Text;
}

namespace platform {

/// The phone's short message at the bottom of the screen, drawn by the engine above the game
/// for a few seconds; it never takes a touch.
class Toast : public engine::Component {
public:
    /// Seconds (real time) a message stays up: the phone's short toast.
    static constexpr float kSeconds = 2.0f;
    /// Shows `text` (replacing a message still up) and logs it. Throws std::runtime_error while
    /// the "phone" settings say "toastThrows".
    static void Show(const std::string& text);
    /// The message on screen now, or "".
    static std::string Current();

    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> m_text;
    double m_left = 0;
};

} // namespace platform
