#pragma once
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace platform {

/// The phone's system alert dialog (stand-in), drawn by the engine above the game and its ads
/// the way the phone draws one: a white card over the dimmed screen with a title, a message and
/// the positive button in the accent colour at the card's bottom right. While it shows it takes
/// every touch and the back key: a dialog that is not cancellable ignores both, a cancellable one
/// closes on them. It lives on its own root object, which survives scene loads.
class AlertDialog : public engine::Component {
public:
    /// The `which` a positive button's listener is called with.
    static constexpr int BUTTON_POSITIVE = -1;
    using OnClickListener = std::function<void(AlertDialog& dialog, int which)>;
    /// Above the test ads, below the toasts.
    static constexpr int kSortingOrder = 30800;

    /// Gathers what the dialog shows; Create draws it, hidden until Show.
    class Builder {
    public:
        Builder& SetTitle(std::string title);
        Builder& SetMessage(std::string message);
        Builder& SetPositiveButton(std::string text, OnClickListener listener);
        Builder& SetCancelable(bool cancelable);
        /// Throws std::runtime_error while the "phone" settings say "dialogThrows" (a phone whose
        /// system UI refuses the window).
        AlertDialog& Create() const;

    private:
        std::string m_title, m_message, m_positive;
        OnClickListener m_listener;
        bool m_cancelable = true;
    };

    void Show();
    /// Takes the dialog off the screen for good.
    void Dismiss();
    bool IsShowing() const;
    /// The positive button, as a press on it: its listener runs, then the dialog goes.
    void ClickPositive();

    /// Dialogs on screen now.
    static int ShowingCount();

    void Awake() override;
    void OnDestroy() override;

private:
    void TakeBackKey();
    void Cancel();

    std::string m_title, m_message;
    OnClickListener m_listener;
    bool m_cancelable = true;
    bool m_dismissed = false;
};

} // namespace platform
