#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// A card of the match styles: picked up, it follows the finger; let go, it glides back to its
/// rest place unless a drop area took it.
class EmojiMatchButtonData : public engine::Component {
public:
    EmojiMatchButtonData();

    engine::Ref<engine::Image> myShowImage; ///< the picture, also the card's pointer target
    /// Share of the way home covered per second of glide (clamped to one frame's whole way).
    float GoBackTime = 1;
    int myId = -1;
    engine::Vector3 IniPosition;
    bool IsUsed = false;
    bool CanLerp = true;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
};

} // namespace game
