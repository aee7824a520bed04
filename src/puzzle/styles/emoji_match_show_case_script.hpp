#pragma once
#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// A show case of the match styles: up to three pictures, one shown at a time; box match steps
/// its animator from one to the next (triggers Show1, Show2, ...).
class EmojiMatchShowCaseScript : public engine::Component {
public:
    engine::Ref<engine::Image> ToMatchObject0, ToMatchObject1, ToMatchObject2;
    engine::Ref<engine::Animator> myAnimator;
    int ShowingImageIndex = 0;

    void SetEmojiShowCaseDataBoxMatch(const std::vector<std::shared_ptr<engine::Sprite>>& ToMatchX);
    void ShowNextImageBoxMatch();
};

} // namespace game
