#pragma once
#include "engine/core/component.hpp"

namespace game {

/// A drop area of the match styles: a card leaving it (or a finger lifted over it) is judged
/// against the id the area accepts now.
class EmojiMatchAreaScript : public engine::Component {
public:
    EmojiMatchAreaScript();

    int myAreaId = -1;
    bool AreaCanCheck = true;

    /// Judges the card in hand; `lifted` marks a drop by lifting the finger over the area.
    void CheckDrop(bool lifted);

    void OnPointerEnter(engine::PointerEventData&) override { m_judgedThisVisit = false; }
    void OnPointerExit(engine::PointerEventData&) override;

private:
    bool m_judgedThisVisit = false;
};

} // namespace game
