#include "scenes/settings_screen.hpp"

#include <algorithm>

#include "engine/core/clipboard.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "shell/colour_symbol_settings.hpp"
#include "shell/motion_settings.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/toast.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/audio_on_click.hpp"
#include "shell/vibration_settings.hpp"
#include "shell/volume_settings.hpp"

namespace game {
using namespace engine;

namespace {

constexpr Vector2 kSwitchSize{220, 110};
constexpr Color kSwitchOff = Color::Bytes(222, 226, 230);
constexpr Color kSwitchOffText = Color::Bytes(73, 80, 87);

void ClickSound(Button& b, ClickType kind) { b.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = kind; }

/// One face of a switch: green with the knob right ("ON") or grey with the knob left ("OFF").
/// Pressing it flips the setting, so the ON face is the setting's off button.
Button& MakeSwitchFace(const std::string& name, GameObject& parent, bool onLook) {
    // The touch area is taller than the switch drawn in it.
    auto& root = MakeRect(name, parent, {kSwitchSize.x, std::max(kSwitchSize.y, kSmallestTarget)});
    root.AddComponent<Image>().color = Color::clear();
    auto& shadow = MakePanel("Shadow", root, kSwitchSize, {0, -8}, Color(0, 0, 0, 0.16f), kSwitchSize.y / 2);
    shadow.raycastTarget = false;
    auto& pill = MakePanel("Pill", root, kSwitchSize, {0, 0}, onLook ? Look::Good : kSwitchOff, kSwitchSize.y / 2);
    pill.raycastTarget = false;
    auto& knob = MakePanel("Knob", pill.gameObject(), {86, 86}, {onLook ? 55.0f : -55.0f, 0}, Color::white(), 43);
    knob.raycastTarget = false;
    MakeText("Text", pill.gameObject(), onLook ? "ON" : "OFF", 36, {100, 60}, {onLook ? -45.0f : 45.0f, 0},
             onLook ? Color::white() : kSwitchOffText);
    auto& button = root.AddComponent<Button>();
    button.targetGraphic = pill;
    ClickSound(button, ClickType::ShopSelect);
    return button;
}

// The two buttons are named after what a press does, not after the look they carry.
struct Switch {
    Button* on;  ///< shown while the setting is off; turns it on
    Button* off; ///< shown while the setting is on; turns it off
};

Switch MakeSwitchRow(GameObject& parent, const std::string& what, const std::string& label, const std::string& emoji,
                     float y) {
    auto& row = MakePanel("Row" + what, parent, {720, 140}, {0, y}, Look::Background, 44);
    row.raycastTarget = false;
    MakeEmoji("Icon", row.gameObject(), emoji, {90, 90}, {-290, 0});
    auto& text = MakeText("Label", row.gameObject(), label, 52, {330, 90}, {-60, 0}, Look::Ink);
    text.alignment = TextAnchor::MiddleLeft;
    // Both faces are centred in this holder and cover each other, so a press on its centre reaches
    // whichever face is active.
    auto& holder = MakeRect("Btn" + what, row.gameObject(), kSwitchSize, {225, 0});
    Switch s;
    // The button that turns the setting on wears the OFF look, because it is visible while the
    // setting is off; the other one is the reverse.
    s.on = &MakeSwitchFace(what + "BtnOn", holder, false);
    s.off = &MakeSwitchFace(what + "BtnOff", holder, true);
    return s;
}

/// A switch row whose truth is the store: `read` gives the setting, `write` stores it.
void AddStoredSwitch(GameObject& card, const std::string& what, const std::string& label, const std::string& emoji,
                     float y, bool (*read)(), void (*write)(bool)) {
    Switch s = MakeSwitchRow(card, what, label, emoji, y);
    Ref<GameObject> on(s.on->gameObject()), off(s.off->gameObject());
    auto show = [on, off](bool value) {
        if (on) on->SetActive(!value);
        if (off) off->SetActive(value);
    };
    show(read());
    s.on->onClick.Subscribe([show, write] {
        write(true);
        show(true);
    });
    s.off->onClick.Subscribe([show, write] {
        write(false);
        show(false);
    });
}

} // namespace

GameObject& AddSoundToggles(GameObject& panel) {
    // Carries the group out of the lambda. The return below dereferences it, so Build has to run
    // the lambda before it returns.
    GameObject* group = nullptr;
    // Components wake after their buttons are set, whether or not a scene build is running.
    World::Get().Build([&] {
        group = &MakeRect("SoundToggles", panel, {720, 480});
        // Rows are 140 high and 160 apart, so the three span 230 to -230 and fit the group's
        // height of 480 with 10 units to spare at each end.
        Switch sound = MakeSwitchRow(*group, "Sound", "Sound", "🔊", 160);
        Switch music = MakeSwitchRow(*group, "Music", "Music", "🎵", 0);
        Switch haptics = MakeSwitchRow(*group, "Vibration", "Haptics", "📳", -160);

        // These components get their buttons only after being added, which is why the whole group
        // is made inside Build.
        auto& volume = group->AddComponent<VolumeSettings>();
        volume.SoundBtnOn = sound.on;
        volume.SoundBtnOff = sound.off;
        volume.MusicBtnOn = music.on;
        volume.MusicBtnOff = music.off;
        auto& vibration = group->AddComponent<VibrationSettings>();
        vibration.OnBtn = haptics.on;
        vibration.OffBtn = haptics.off;
        vibration.ShouldTurnOffObject = true;
    });
    return *group;
}

namespace {

/// The confirmation before the advertising identifier is replaced: a new identifier cuts the
/// player's ads off from their past activity, which cannot be undone.
GameObject& BuildAdvertisingIdReset(GameObject& root, Button& open) {
    auto& confirm = GameObject::Create("ResetAdvertisingIdConfirm", root);
    confirm.transform().Stretch();
    MakeBackdrop("Backdrop", confirm);
    auto& card = MakePanel("Card", confirm, {820, 760}, {0, 0}, Look::Card, 56);
    MakeEmoji("Icon", card.gameObject(), "🆔", {120, 120}, {0, 260});
    MakeText("Title", card.gameObject(), "Reset advertising ID?", 64, {740, 100}, {0, 140}, Look::Ink);
    auto& message = MakeText("Message", card.gameObject(),
                             "Ads will get a new ID, no longer linked to what you did before. This cannot be undone.",
                             42, {700, 170}, {0, 0}, Look::Ink);
    message.fontStyle = FontStyle::Regular;
    auto& cancel = MakeButton("BtnResetAdvertisingIdCancel", card.gameObject(), "CANCEL", {340, 140}, {-180, -230},
                              Look::Secondary, 56);
    auto& reset = MakeButton("BtnResetAdvertisingIdYes", card.gameObject(), "RESET", {340, 140}, {180, -230}, Look::Bad, 56);
    ClickSound(cancel, ClickType::BackBtn);
    ClickSound(reset, ClickType::ShopSelect);

    // Each handler takes its own copy of this reference and tests it when clicked, so a dialog
    // that is already gone is skipped.
    Ref<GameObject> self(confirm);
    open.onClick.Subscribe([self] {
        if (self) self->SetActive(true);
    });
    cancel.onClick.Subscribe([self] {
        if (self) self->SetActive(false);
    });
    reset.onClick.Subscribe([self] {
        // An empty result means no new identifier was obtained. It only changes the toast; the
        // dialog closes in both cases.
        const bool done = !TorvexMediation::SDKManager::ResetAdvertiserId().empty();
        platform::Toast::Show(done ? "Advertising ID reset" : "Advertising ID is not available on this device");
        if (self) self->SetActive(false);
    });
    confirm.SetActive(false);
    return confirm;
}

} // namespace

GameObject& BuildSettingsScreen(GameObject& canvas) {
    auto& root = GameObject::Create("SettingsScreen", canvas);
    root.transform().Stretch();
    MakeBackdrop("Backdrop", root);
    auto& card = MakePanel("Card", root, {860, 1560}, {0, 0}, Look::Card, 56);
    MakeEmoji("SettingsIcon", card.gameObject(), "⚙️", {110, 110}, {0, 670});
    MakeText("Title", card.gameObject(), "Settings", 84, {780, 110}, {0, 560}, Look::Ink);

    auto& toggles = AddSoundToggles(card.gameObject());
    toggles.transform().SetAnchoredPosition({0, 260});
    // What the boards' colours say is also drawn as a figure, for players who tell colours apart
    // poorly: a connect dot's colour, an emoji in hand or linked.
    AddStoredSwitch(card.gameObject(), "Symbols", "Symbols", "🔷", -60, &ColourSymbolSettings::On,
                    &ColourSymbolSettings::SetOn);
    AddStoredSwitch(card.gameObject(), "Motion", "Less motion", "🐢", -220, &MotionSettings::Reduced,
                    &MotionSettings::SetReduced);

    auto& privacy = MakeButton("BtnSettingsPrivacy", card.gameObject(), "Privacy Policy", {560, 110}, {0, -370},
                               Look::Secondary, 44);
    ClickSound(privacy, ClickType::BackBtn);
    privacy.onClick.Subscribe([] {
        if (auto ads = TorvexMediation::CustomAdsScript::Instance) ads->OpenLink_PrivacyPolicy();
    });
    auto& resetId = MakeButton("BtnResetAdvertisingId", card.gameObject(), "Reset advertising ID", {560, 110},
                               {0, -515}, Look::Secondary, 44);
    ClickSound(resetId, ClickType::BackBtn);

    // For a bug report: what this run recorded, ready to paste (and to replay on a desktop).
    auto& copyReplay = MakeButton("BtnCopyReplay", card.gameObject(), "Copy replay", {270, 80}, {275, 690},
                                  Look::Secondary, 36);
    ClickSound(copyReplay, ClickType::BackBtn);
    copyReplay.onClick.Subscribe([] {
        const std::string replay = engine::Application::Recording();
        if (replay.empty()) platform::Toast::Show("Nothing recorded to copy");
        else if (engine::Clipboard::SetText(replay)) platform::Toast::Show("Replay copied");
        else platform::Toast::Show("No clipboard to copy to");
    });

    auto& close = MakeButton("BtnSettingsClose", card.gameObject(), "DONE", {460, 140}, {0, -670}, Look::Primary, 64);
    ClickSound(close, ClickType::BackBtn);
    Ref<GameObject> self(root);
    close.onClick.Subscribe([self] {
        if (self) self->SetActive(false);
    });
    BuildAdvertisingIdReset(root, resetId);

    root.SetActive(false);
    return root;
}

} // namespace game
