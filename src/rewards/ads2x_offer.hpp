#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/task.hpp"
#include "mediation/ad_requests.hpp"

namespace game {

/// The double-reward offer of a win, the same in every mode: a five-second countdown the player
/// may decline, then the mode's rewarded video. It leaves `ShouldGiveAds2xReward` set only when
/// the video paid (or, once it is set, while it still may): a decline, no facade, no video to
/// show or a video closed before its reward all end it with the plain reward, never with the
/// player left in front of a finished countdown.
template <class Controller>
engine::Task RunAds2xOffer(Controller& c, TorvexMediation::VideoType video) {
    constexpr int kCountdown = 5;
    if (c.Ads2xPopup) c.Ads2xPopup->SetActive(true);
    int countdown = kCountdown;
    c.ShouldGiveAds2xReward = true;
    co_await engine::WaitForSeconds{1};
    for (;;) {
        countdown -= 1;
        if (c.Ads2xText) c.Ads2xText->text = std::to_string(countdown);
        if (c.Ads2xFiller) c.Ads2xFiller->fillAmount = float(countdown) / float(kCountdown);
        if (c.Ads2xFillerBaseAnim) c.Ads2xFillerBaseAnim->Play();
        if (countdown >= 1 && c.ShouldGiveAds2xReward) {
            co_await engine::WaitForSeconds{1};
            continue;
        }
        co_await engine::WaitForSeconds{0.5f};
        break;
    }
    if (!AdFacadeExists()) c.ShouldGiveAds2xReward = false;
    if (c.ShouldGiveAds2xReward) {
        ShowRewardedVideo(video, "Ads 2x Popup");
        co_await engine::WaitForSeconds{1.5f};
        Controller* self = &c;
        engine::WaitUntil ended{[self] { return self->Ads2xRewardVideoDone || !self->ShouldGiveAds2xReward || !AdIsShowing(); }};
        co_await std::move(ended);
        if (!c.Ads2xRewardVideoDone) c.ShouldGiveAds2xReward = false;
    }
    if (c.Ads2xPopup) c.Ads2xPopup->SetActive(false);
}

} // namespace game
