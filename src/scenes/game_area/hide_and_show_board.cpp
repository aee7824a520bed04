/*
 * Builds a board of six cards in two columns, where each card is a button holding a back, a face
 * and an animator that switches between them. The cards go to the spawner's left and right lists,
 * and each card's data component keeps the button, picture and animator. No tap handler is
 * attached here; the clips wait for their triggers.
 */
#include "scenes/game_area/hide_and_show_board.hpp"

#include "engine/anim/animator.hpp"
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/special_board_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
constexpr float kCardSize = 300, kColumnX = 200, kRowGap = 340;
constexpr float kHalfFlip = 0.14f; // seconds for the card to turn edge-on

using Keys3 = std::vector<Key<Vector3>>;

// A real flip: the card narrows to its edge, changes face while edge-on, and widens again.
std::shared_ptr<AnimationClip> Flip(const std::string& name, bool toFace) {
    auto clip = std::make_shared<AnimationClip>(name);
    // The width reaches 0 at 0.14 s, the instant at which the two Active tracks below swap sides,
    // so the change is hidden. Keep all three on kHalfFlip. The whole flip lasts 0.28 s.
    clip->Scale("", Keys3{{0, {1, 1, 1}, Ease::InQuad}, {kHalfFlip, {0, 1.04f, 1}, Ease::OutQuad}, {2 * kHalfFlip, {1, 1, 1}}});
    clip->Active("CardFace", KeysB{{0, !toFace}, {kHalfFlip, toFace}});
    clip->Active("CardBack", KeysB{{0, toFace}, {kHalfFlip, !toFace}});
    return clip;
}

EmojiHideAndShowButtonData& MakeCard(const std::string& name, GameObject& parent, Vector2 pos) {
    auto& button = MakeButton(name, parent, "", {kCardSize, kCardSize}, pos, Look::Card, 40);
    // A face-up card cannot be tapped, but it must not look greyed out.
    button.disabledColor = Color::white();
    auto& back = MakePanel("CardBack", button.gameObject(), {kCardSize - 24, kCardSize - 24}, {0, 0}, Look::Secondary, 44);
    back.raycastTarget = false;
    MakeEmoji("Mark", back.gameObject(), "❓", {130, 130}).raycastTarget = false;
    auto& face = MakeRect("CardFace", button.gameObject(), {kCardSize, kCardSize}, {0, 0});
    auto& picture = MakeEmoji("Picture", face, "", {kCardSize * 0.7f, kCardSize * 0.7f});
    picture.raycastTarget = false;
    face.SetActive(false);

    auto& animator = button.gameObject().AddComponent<Animator>();
    auto down = std::make_shared<AnimationClip>("FaceDown");
    // Resets the scale as well as the sides, since TurnOff leaves the card face up at 0.01.
    down->Active("CardFace", KeysB{{0, false}}).Active("CardBack", KeysB{{0, true}}).Scale("", Keys3{{0, {1, 1, 1}}});
    animator.AddState(down);
    animator.AddState(Flip("ShowImage", true));
    animator.AddState(Flip("HideImage", false));
    auto off = std::make_shared<AnimationClip>("TurnOff");
    off->Active("CardFace", KeysB{{0, true}}).Active("CardBack", KeysB{{0, false}});
    // Swells to 1.15 over the first 0.25 s, then shrinks to 0.01 by 0.9 s.
    off->Scale("", Keys1{{0, 1, Ease::OutQuad}, {0.25f, 1.15f, Ease::InBack}, {0.9f, 0.01f}});
    animator.AddState(off);
    // Each trigger shares its name with the state it leads to, so renaming a clip means renaming
    // its trigger. FaceDown has no rule leading to it.
    for (const char* t : {"ShowImage", "HideImage", "TurnOff"}) animator.AddRule({t, {AnimatorCondition::Trigger(t)}});

    auto& card = button.gameObject().AddComponent<EmojiHideAndShowButtonData>();
    card.myButton = button;
    card.myShowImage = picture;
    card.myAnimator = animator;
    return card;
}
} // namespace

void BuildHideAndShowBoard(GameObject& area, EmojiButtonSpawnerManager& spawner) {
    auto& root = MakeBoardRoot("HideAndShowStyleButtonHolderBase", area);
    spawner.HideAndShowStyleButtonHolderBase = root;
    for (int i = 0; i < 3; ++i) {
        // Centred on the board, so the top row stays clear of a tutorial's band.
        const float y = kRowGap - kRowGap * float(i);
        // Both cards of a row are added in the same pass, so an index means the same row in either
        // list, 0 being the top at y 340.
        spawner.HideAndShowEmojiButtonObjectsLeftSide.push_back(MakeCard("HideAndShowLeft" + std::to_string(i), root, {-kColumnX, y}));
        spawner.HideAndShowEmojiButtonObjectsRightSide.push_back(MakeCard("HideAndShowRight" + std::to_string(i), root, {kColumnX, y}));
    }
    MakeText("HideAndShowCaption", root, "Turn two cards over to find a pair", 40, {900, 80}, {0, -610}, Look::Ink);
    spawner.HideAndShowTutorial = MakeTutorialOverlay("HideAndShowTutorial", root, {-kColumnX, kRowGap}, "Tap a card to turn it over");
}

} // namespace game::game_area
