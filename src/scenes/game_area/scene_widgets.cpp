/*
 * Small builders shared by the scene's screens. The popup helpers rely on one layout: a full-size
 * root that is switched on and off, with the card as its direct child. `Popup` returns the card,
 * and `ClosePopupOf` and the callers go up one parent to reach the root.
 */
#include "scenes/game_area/scene_widgets.hpp"

#include "engine/core/transform.hpp"

namespace game::game_area {
using namespace engine;

// No handle to the subscription is kept, so whatever `fn` captures must live as long as the button
// can be clicked.
void OnClick(Button& b, std::function<void()> fn) { b.onClick.Subscribe(std::move(fn)); }

// A clip that fails to load is skipped, so the result may be shorter than `names`, or empty, and
// indexes need not match.
std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const char* n : names)
        if (auto c = AudioClip::Load(n)) out.push_back(c);
    return out;
}

GameObject& Popup(const std::string& name, GameObject& canvas, Vector2 cardSize, const std::string& title,
                  Color titleColor) {
    auto& root = GameObject::Create(name, canvas);
    root.transform().Stretch();
    MakeBackdrop("Backdrop", root);
    auto& card = MakePanel("Card", root, cardSize, {0, 0}, Look::Card, 56);
    // The title keeps clear of the close button in the card's top right corner.
    MakeText("Title", card.gameObject(), title, 84, {cardSize.x - 300, 120}, {0, cardSize.y / 2 - 110}, titleColor);
    root.SetActive(false);
    return card.gameObject();
}

// Starts and ends at scale 1, so a loop has no jump. With `to` 1.1 and `seconds` 0.6 it peaks at
// 0.3.
std::shared_ptr<AnimationClip> PulseClip(const std::string& name, float to, float seconds, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->Scale("", Keys1{{0, 1, Ease::InOutSine}, {seconds / 2, to, Ease::InOutSine}, {seconds, 1}});
    return clip;
}

Animation& AddAnimation(GameObject& go, std::shared_ptr<AnimationClip> clip, bool playAutomatically) {
    auto& anim = go.AddComponent<Animation>();
    anim.AddClip(std::move(clip));
    anim.playAutomatically = playAutomatically;
    return anim;
}

// Only the "Picture" child is animated, so other code can move the hand itself without the clip
// overwriting its position. The name in the clip must match the child's.
GameObject& MakeTappingHand(const std::string& name, GameObject& parent, const std::string& emoji, Vector2 pos,
                            Vector2 pictureOffset, Vector2 tapBy) {
    auto& hand = MakeRect(name, parent, {1, 1}, pos);
    MakeEmoji("Picture", hand, emoji, {140, 140}, pictureOffset);
    auto clip = std::make_shared<AnimationClip>("HandTap", true);
    clip->AnchoredPosition("Picture", Keys2{{0, pictureOffset, Ease::InOutSine},
                                            {0.3f, pictureOffset + tapBy, Ease::InOutSine},
                                            {0.6f, pictureOffset}});
    clip->Scale("Picture", Keys1{{0, 1, Ease::InOutSine}, {0.3f, 0.9f, Ease::InOutSine}, {0.6f, 1}});
    AddAnimation(hand, clip, true);
    return hand;
}

void ClosePopupOf(GameObject& card) {
    if (Transform* root = card.transform().parent()) root->gameObject().SetActive(false);
}

// `cardSize` must be the size given to `Popup`. For a width of 840 the button spans x 285 to 395,
// clear of the title, which ends at 270.
Button& MakeCloseButton(const std::string& name, GameObject& card, Vector2 cardSize) {
    auto& close = MakeButton(name, card, "X", {110, 110}, {cardSize.x / 2 - 80, cardSize.y / 2 - 80}, Look::Bad, 52);
    OnClick(close, [&card] { ClosePopupOf(card); });
    return close;
}

} // namespace game::game_area
