#pragma once
#include "engine/core/object.hpp"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

/// The double-reward offer's popup on a win screen and its state, as every mode's manager has it
/// (RunAds2xOffer drives it).
struct Ads2xOfferPopup {
    /// Remote "Ads2xPopup": whether a win offers the video at all.
    bool CanShowAds2xPopUp = false;
    engine::Ref<engine::GameObject> Ads2xPopup;
    engine::Ref<engine::Animation> Ads2xFillerBaseAnim; ///< pulse played on each countdown step
    engine::Ref<engine::Image> Ads2xFiller;              ///< countdown ring
    engine::Ref<engine::Text> Ads2xText;
    engine::Ref<engine::Button> BtnAds2xNoThanks;
    bool ShouldGiveAds2xReward = false;
    bool Ads2xRewardVideoDone = false;
};

} // namespace game
