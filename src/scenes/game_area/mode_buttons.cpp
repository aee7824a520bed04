#include "scenes/game_area/mode_buttons.hpp"

#include "engine/ui/pointer_event_data.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
// Wide enough for the locked face's unlock text at a readable size beside the lock and the video.
constexpr Vector2 kButton{800, 130};
// Dark enough under white text to read at the locked face's small sizes.
constexpr Color kLocked = Color::Bytes(73, 80, 87);

/// Sits beside a face's button and shrinks the whole mode button while it is pressed.
class ModePressFeedback : public Component {
public:
    // Asks for press and release events, the two handled below.
    ModePressFeedback() { HandlePointer(PointerDown | PointerUp); }
    Ref<PlayModeDataInfo> info;
    void OnPointerDown(PointerEventData&) override {
        // The reference is filled in after AddComponent returns, so a press before that is
        // dropped.
        if (info) info->OnPointer_Down();
    }
    void OnPointerUp(PointerEventData&) override {
        if (info) info->OnPointer_Up();
    }
};
} // namespace

PlayModeDataInfo& BuildModeButton(GameObject& menu, const ModeButtonLook& look, Vector2 pos, Button*& play) {
    auto& root = MakeRect("PlayMode_" + look.mode, menu, kButton, pos);
    auto& info = root.AddComponent<PlayModeDataInfo>();
    info.myModeNameString = look.unlockKey;
    info.myVideoType = look.videoType;
    info.myVideoTypeName = look.videoLabel;
    info.myMissionTypePreferenceKey = look.progressKey;
    info.MainObject = root;

    auto& open = MakeButton("BtnPlayMode_" + look.mode, root, look.caption, kButton, {0, 0}, look.color, 58);
    play = &open;
    auto& badge = MakePanel("NewBadge_" + look.mode, open.gameObject(), {130, 62}, {kButton.x / 2 - 40, kButton.y / 2 - 10}, Look::Bad, 31);
    badge.raycastTarget = false;
    MakeText("Text", badge.gameObject(), "NEW", 36, {120, 52}, {0, 0}, Color::white());
    // The caption moves left of the badge, so the two never share a place.
    auto& openCaption = open.gameObject().transform().Find("Text")->gameObject().transform();
    openCaption.sizeDelta = {kButton.x - 140, kButton.y - 16};
    openCaption.SetAnchoredPosition({-50, 0});
    info.NewLogoObject = badge.gameObject();
    info.UnlockedShowBase = open.gameObject();

    // The locked face: greyed, with the unlock level and a video that opens the mode now.
    auto& locked = MakePanel("LockedBase_" + look.mode, root, kButton, {0, 0}, kLocked, 60);
    MakeEmoji("Lock", locked.gameObject(), "🔒", {64, 64}, {-350, 0});
    auto& caption = MakeText("Caption", locked.gameObject(), look.caption, 44, {540, 56}, {-50, 28}, Color::white());
    caption.raycastTarget = false;
    info.infoLabel = MakeText("InfoLabel_" + look.mode, locked.gameObject(), "", 36, {540, 48}, {-50, -30}, Color::white());
    auto& video = MakeButton("BtnUnlockVideo_" + look.mode, locked.gameObject(), "", {150, 104}, {310, 0}, Look::Good, 40);
    MakeEmoji("Video", video.gameObject(), "🎬", {56, 56}, {-30, 0});
    MakeText("Plus", video.gameObject(), "GO", 36, {64, 50}, {38, 0}, Color::white());
    info.myRewardBtn = video;
    info.LockedShowBase = locked.gameObject();
    locked.gameObject().SetActive(false);

    open.gameObject().AddComponent<ModePressFeedback>().info = info;
    video.gameObject().AddComponent<ModePressFeedback>().info = info;
    return info;
}

void BuildModeUnlockPopup(GameObject& canvas, ModeManager& modes, const ModeButtonLook& drag,
                          const ModeButtonLook& connect) {
    const Vector2 size{860, 980};
    auto& card = Popup("ModeUnlockPopup", canvas, size, "New mode!", Look::Accent);
    // Popup returns the card, but showing and hiding must act on the whole popup, so the card's
    // parent is stored.
    modes.MainPopup = card.transform().parent()->gameObject();
    auto picture = [&card](const ModeButtonLook& look) -> GameObject& {
        auto& base = MakeRect("PopupImage_" + look.mode, card, {760, 520}, {0, 60});
        MakeEmoji("Picture", base, look.emoji, {260, 260}, {0, 110});
        MakeText("Name", base, look.caption, 72, {720, 100}, {0, -90}, look.color);
        MakeText("Message", base, "is open now. Try it from the menu!", 42, {720, 70}, {0, -180}, Look::Ink);
        // Both modes' pictures share one place on the card, so they start hidden and the one to
        // announce has to be switched on.
        base.SetActive(false);
        return base;
    };
    modes.Drag_PopupImage = picture(drag);
    modes.Connect_PopupImage = picture(connect);
    modes.MainPopupBtn = MakeButton("MainPopupBtn", card, "CONTINUE", {560, 150}, {0, -size.y / 2 + 130}, Look::Good, 60);
}

} // namespace game::game_area
