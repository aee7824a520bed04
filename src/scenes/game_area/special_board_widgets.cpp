/*
 * Builds the parts that the special boards are put together from: draggable cards, show cases,
 * tutorial overlays and the hidden board roots. Each function creates its objects under the given
 * parent, fills in the references of the component that will run them, and returns that component
 * or the object. Touch is switched off on the decoration, so a press reaches the card or board
 * beneath.
 */
#include "scenes/game_area/special_board_widgets.hpp"

#include "engine/anim/animator.hpp"
#include "puzzle/styles/emoji_show_case_eyes_script.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

// The holder marks the card's place and the card is its child at the origin, so going home means
// going back to {0, 0}. The faint Rest panel belongs to the holder and stays behind when the card
// is dragged off.
EmojiMatchButtonData& MakeMatchCard(const std::string& name, GameObject& parent, Vector2 pos, float size) {
    auto& holder = MakeRect(name + "Place", parent, {size, size}, pos);
    auto& rest = MakePanel("Rest", holder, {size, size}, {0, 0}, Color(0, 0, 0, 0.06f), size / 4);
    rest.raycastTarget = false;
    auto& card = MakePanel(name, holder, {size, size}, {0, 0}, Look::Card, size / 4);
    auto& picture = MakeEmoji("Picture", card.gameObject(), "", {size * 0.72f, size * 0.72f});
    picture.raycastTarget = false;
    auto& data = card.gameObject().AddComponent<EmojiMatchButtonData>();
    // The card face takes the touch; its emoji is the picture the level shows.
    data.myShowImage = picture;
    data.GoBackTime = kCardGlide;
    return data;
}

// Keep `images` to 3 at most, as there are three ToMatchObject references to fill. With one image
// no animator is made and myAnimator stays unset.
EmojiMatchShowCaseScript& MakeShowCase(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size, int images,
                                       bool eyes) {
    auto& base = MakePanel(name, parent, size, pos, Look::Card, 36);
    base.raycastTarget = false;
    auto& sc = base.gameObject().AddComponent<EmojiMatchShowCaseScript>();
    Ref<Image>* slots[] = {&sc.ToMatchObject0, &sc.ToMatchObject1, &sc.ToMatchObject2};
    for (int i = 0; i < images && i < 3; ++i) {
        // With eyes on the rim the picture moves down 10 units to make room.
        auto& img = MakeEmoji("Image" + std::to_string(i), base.gameObject(), "", size * 0.7f, {0, eyes ? -10.0f : 0.0f});
        img.raycastTarget = false;
        *slots[i] = img;
    }
    if (images > 1) {
        auto& animator = base.gameObject().AddComponent<Animator>();
        for (int k = 0; k < images; ++k) {
            auto clip = std::make_shared<AnimationClip>("Show" + std::to_string(k));
            // Each clip sets every picture, not just its own, so it does not matter which state
            // came before: Show1 of three turns Image0 and Image2 off and Image1 on, then grows
            // Image1 from 0.3 to full size in 0.3 seconds.
            for (int i = 0; i < images; ++i) clip->Active("Image" + std::to_string(i), KeysB{{0, i == k}});
            clip->Scale("Image" + std::to_string(k), Keys1{{0, 0.3f, Ease::OutBack}, {0.3f, 1}});
            animator.AddState(clip);
            // State and trigger share one name. Show0, added first, has no rule, so no trigger
            // leads back to it.
            if (k > 0) animator.AddRule({"Show" + std::to_string(k), {AnimatorCondition::Trigger("Show" + std::to_string(k))}});
        }
        sc.myAnimator = animator;
    }
    if (eyes) {
        // On a pale pill of their own: the case under them changes colour as the board is played.
        auto& eyesBack = MakePanel("Eyes", base.gameObject(), {size.x * 0.5f, 60}, {0, size.y / 2 - 34}, Look::Card, 30);
        eyesBack.raycastTarget = false;
        auto& eyesObj = eyesBack.gameObject();
        auto& open = MakeEmoji("OpenEyes", eyesObj, "👀", {64, 64});
        auto& closed = MakeText("ClosedEyes", eyesObj, "- -", 54, {120, 64}, {0, 0}, Look::Ink);
        open.raycastTarget = false;
        closed.raycastTarget = false;
        auto& blink = eyesObj.AddComponent<EmojiShowCaseEyesScript>();
        blink.OpenEyesObject = open.gameObject();
        blink.ClosedEyesObject = closed.gameObject();
    }
    return sc;
}

// `handAt` is measured from the parent's centre, because the overlay is centred on it.
GameObject& MakeTutorialOverlay(const std::string& name, GameObject& parent, Vector2 handAt, const std::string& caption) {
    auto& overlay = MakeRect(name, parent, {1080, 1500}, {0, 0});
    // In the gap between the level's progress points and the top of every board, and narrow enough
    // to leave the race timer under the points' right end in sight.
    auto& band = MakePanel("CaptionBand", overlay, {700, 120}, {0, 577}, Color(0.1f, 0.1f, 0.15f, 0.82f), 40);
    band.raycastTarget = false;
    auto& text = MakeText("Caption", band.gameObject(), caption, 44, {660, 110}, {0, 0}, Color::white());
    text.raycastTarget = false;
    auto& hand = MakeTappingHand("Hand", overlay, "👆", handAt, {18, -70}, {0, 24});
    // The hand comes from a shared builder, so its picture is looked up by name to let touches
    // through.
    for (auto* g : {hand.transform().Find("Picture")})
        if (g)
            if (auto* img = g->gameObject().GetComponent<Image>()) img->raycastTarget = false;
    overlay.SetActive(false);
    return overlay;
}

// Has the same size as the tutorial overlay, so an overlay placed in this root covers it exactly
// and shares its coordinates.
GameObject& MakeBoardRoot(const std::string& name, GameObject& area) {
    auto& root = MakeRect(name, area, {1080, 1500}, {0, -60});
    root.SetActive(false);
    return root;
}

} // namespace game::game_area
