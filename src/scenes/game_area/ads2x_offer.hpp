#pragma once
#include <string>

#include "engine/anim/animation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game::game_area {

/// The parts of a double-reward offer that its mode's controller drives.
struct Ads2xOfferParts {
    engine::GameObject& popup;
    engine::Animation& pulse;
    engine::Image& filler;
    engine::Text& count;
    engine::Button& noThanks;
};

/// The double-reward offer every mode shows before its win screen: a countdown ring, its pulse and
/// the decline button. `prefix` keeps the object names apart where two modes share a scene.
Ads2xOfferParts BuildAds2xOffer(engine::GameObject& canvas, const std::string& prefix, const std::string& message);

/// Builds the offer into a controller that holds the usual five references.
template <class Controller>
void BuildAds2xOfferInto(engine::GameObject& canvas, Controller& c, const std::string& prefix, const std::string& message) {
    Ads2xOfferParts parts = BuildAds2xOffer(canvas, prefix, message);
    c.Ads2xPopup = parts.popup;
    c.Ads2xFillerBaseAnim = parts.pulse;
    c.Ads2xFiller = parts.filler;
    c.Ads2xText = parts.count;
    c.BtnAds2xNoThanks = parts.noThanks;
}

} // namespace game::game_area
