/*
 * Lays out the double-coins popup and returns the parts a controller needs to run it. No countdown
 * runs here: ring, number and pulse are left in their starting state for the controller to drive.
 */
#include "scenes/game_area/ads2x_offer.hpp"

#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

Ads2xOfferParts BuildAds2xOffer(GameObject& canvas, const std::string& prefix, const std::string& message) {
    auto& card = Popup(prefix + "Ads2xPopup", canvas, {860, 920}, "Double coins!", Look::Good);
    // Just under the title, clear of it and of the countdown ring below.
    MakeText("Message", card, message, 46, {740, 130}, {0, 215}, Look::Ink);
    auto& base = MakeRect(prefix + "Ads2xFillerBase", card, {300, 300}, {0, -10});
    auto& back = base.AddComponent<Image>();
    back.shape = Image::Shape::Ring;
    back.ringThickness = 26;
    back.color = Color::Bytes(222, 226, 230);
    back.raycastTarget = false;
    // Same size and thickness as the grey ring beneath, and starting full, so lowering fillAmount
    // uncovers the grey as time runs out.
    auto& ring = MakeRect(prefix + "Ads2xFiller", base, {300, 300}).AddComponent<Image>();
    ring.shape = Image::Shape::Ring;
    ring.ringThickness = 26;
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillAmount = 1;
    ring.color = Look::Good;
    ring.raycastTarget = false;
    auto& count = MakeText(prefix + "Ads2xText", base, "5", 120, {200, 160}, {0, 0}, Look::Ink);
    MakeEmoji("Video", card, "🎬", {80, 80}, {0, -230});
    // The pulse is on the base, so both rings and the number scale together while the rest of the
    // card stays still.
    auto& pulse = AddAnimation(base, PulseClip("CountdownPulse", 1.12f, 0.3f, false), false);
    auto& noThanks = MakeButton("Btn" + prefix + "Ads2xNoThanks", card, "NO THANKS", {480, 120}, {0, -350}, Look::Bad, 52);
    // Aggregate initialisation goes by position, so this order must match the fields of
    // Ads2xOfferParts. The popup is the card's parent, not the card.
    return {card.transform().parent()->gameObject(), pulse, ring, count, noThanks};
}

} // namespace game::game_area
