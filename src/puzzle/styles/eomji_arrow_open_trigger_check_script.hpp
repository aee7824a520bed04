#pragma once
#include <cstdint>
#include <set>

#include "engine/core/component.hpp"

namespace game {

class EmojiArrowOpenButtonData;

/// On a tile's detection line: the tile's path is blocked while any other tile's body touches
/// the line.
class EomjiArrowOpenTriggerCheckScript : public engine::Component {
public:
    static constexpr const char* ArrowOpen_DetorLine = "ArrowOpen_DetorLine";
    static constexpr const char* ArrowOpen_DetorObject = "ArrowOpen_DetorObject";

    engine::Ref<EmojiArrowOpenButtonData> myButtonData;

    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Apply();
    // Bodies on the line now: one leaving does not clear a path another still blocks.
    std::set<std::uint64_t> m_touching;
};

} // namespace game
