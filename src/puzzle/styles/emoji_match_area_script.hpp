#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

/// A drop area of the match styles: the card in hand is judged by the area it is let go over
/// (carried there, or a finger lifted over the area), never by an area it only passes over.
class EmojiMatchAreaScript : public engine::Component {
public:
    EmojiMatchAreaScript();

    int myAreaId = -1;
    bool AreaCanCheck = true;

    /// Judges the card in hand against the id this area accepts now.
    void CheckDrop();
    /// Judges the card in hand by the drop area under `screenPoint` (logical pixels, y up), if
    /// there is one there.
    static void JudgeDropAt(engine::Vector2 screenPoint);

    void OnPointerUp(engine::PointerEventData&) override;
};

} // namespace game
