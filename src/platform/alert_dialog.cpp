#include "platform/alert_dialog.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"
#include "platform/overlay_widgets.hpp"
#include "platform/services_settings.hpp"

namespace platform {
using namespace engine;

namespace {
using overlay::Label;
using overlay::Rect;
int g_showing = 0;

constexpr Color kCard = Color::Bytes(255, 255, 255);
constexpr Color kTitleInk = Color::Bytes(32, 33, 36);
constexpr Color kMessageInk = Color::Bytes(95, 99, 104);
constexpr Color kAccent = Color::Bytes(26, 115, 232);
constexpr Vector2 kCardSize{900, 470};
constexpr float kPadding = 66; // 24 dp of a phone screen this wide

// A press target that shows nothing of its own: the shade, and the card that keeps a press on it
// from counting as outside.
Button& SilentButton(GameObject& go) {
    auto& b = go.AddComponent<Button>();
    b.normalColor = b.highlightedColor = b.pressedColor = Color::white();
    b.pressedScale = 1;
    return b;
}
} // namespace

AlertDialog::Builder& AlertDialog::Builder::SetTitle(std::string title) {
    m_title = std::move(title);
    return *this;
}
AlertDialog::Builder& AlertDialog::Builder::SetMessage(std::string message) {
    m_message = std::move(message);
    return *this;
}
AlertDialog::Builder& AlertDialog::Builder::SetPositiveButton(std::string text, OnClickListener listener) {
    m_positive = std::move(text);
    m_listener = std::move(listener);
    return *this;
}
AlertDialog::Builder& AlertDialog::Builder::SetCancelable(bool cancelable) {
    m_cancelable = cancelable;
    return *this;
}

AlertDialog& AlertDialog::Builder::Create() const {
    if (ServicesSettings::Section("phone").Flag("dialogThrows", false))
        throw std::runtime_error("Unable to add window -- the phone refused the dialog");
    auto& root = Canvas::Create("AlertDialog", kSortingOrder);
    GameObject::DontDestroyOnLoad(&root);
    auto& dialog = root.AddComponent<AlertDialog>();
    dialog.m_title = m_title;
    dialog.m_message = m_message;
    dialog.m_listener = m_listener;
    dialog.m_cancelable = m_cancelable;

    Ref<AlertDialog> self(&dialog);
    auto& shade = Rect("AlertDialogShade", root, {0, 0}, {0, 0});
    shade.transform().Stretch();
    shade.AddComponent<Image>().color = Color(0, 0, 0, 0.32f);
    SilentButton(shade).onClick.Subscribe([self] {
        if (self) self->Cancel();
    });

    auto& card = Rect("AlertDialogCard", root, kCardSize, {0, 0});
    auto& face = card.AddComponent<Image>();
    face.shape = Image::Shape::RoundedRectangle;
    face.cornerRadius = 22;
    face.color = kCard;
    // The card's face takes a press on it, so it does not count as outside; it is no button.
    const float inner = kCardSize.x - 2 * kPadding;
    const float top = kCardSize.y / 2;
    Label("AlertDialogTitle", card, m_title, 56, {inner, 80}, {0, top - kPadding - 40}, kTitleInk, FontStyle::Bold,
          TextAnchor::MiddleLeft);
    Label("AlertDialogMessage", card, m_message, 44, {inner, 130}, {0, top - kPadding - 80 - 24 - 65}, kMessageInk,
          FontStyle::Regular, TextAnchor::UpperLeft);
    if (!m_positive.empty()) {
        auto& button = Rect("AlertDialogPositiveButton", card, {220, 132}, {kCardSize.x / 2 - 24 - 110, -top + 24 + 66});
        auto& back = button.AddComponent<Image>();
        back.shape = Image::Shape::RoundedRectangle;
        back.cornerRadius = 12;
        back.color = Color(1, 1, 1, 0); // a flat text button: only its press shows
        auto& b = button.AddComponent<Button>();
        b.pressedColor = Color::Bytes(210, 227, 252);
        b.onClick.Subscribe([self] {
            if (self) self->ClickPositive();
        });
        Label("Text", button, m_positive, 44, {200, 100}, {0, 0}, kAccent, FontStyle::Bold, TextAnchor::MiddleCenter);
    }
    root.SetActive(false);
    return dialog;
}

void AlertDialog::Awake() {
    // Runs after the event system has read the frame's input, before any game object reads it.
    World::Get().onFrameStart.Subscribe(*this, [this] { TakeBackKey(); });
}

void AlertDialog::OnDestroy() {
    // Covers a shown dialog destroyed without Dismiss; after Dismiss the count has already been
    // lowered, and one never shown was not counted.
    if (!m_dismissed && gameObject().activeSelf()) --g_showing;
}

void AlertDialog::Show() {
    if (m_dismissed || gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    ++g_showing;
    Log::Info("alert dialog: \"" + m_title + "\"");
}

void AlertDialog::Dismiss() {
    if (m_dismissed) return;
    // Must come before the object is deactivated, since its active state tells whether this dialog
    // was counted.
    if (gameObject().activeSelf()) --g_showing;
    m_dismissed = true;
    gameObject().SetActive(false);
    GameObject::Destroy(&gameObject());
}

bool AlertDialog::IsShowing() const { return !m_dismissed && gameObject().activeSelf(); }

int AlertDialog::ShowingCount() { return g_showing; }

void AlertDialog::ClickPositive() {
    if (!IsShowing()) return;
    // The phone calls the listener first and takes the dialog away afterwards.
    Ref<AlertDialog> self(this);
    // The listener may dismiss or destroy the dialog itself. The reference is therefore tested
    // afterwards, and a second Dismiss returns at once.
    if (m_listener) m_listener(*this, BUTTON_POSITIVE);
    if (self) self->Dismiss();
}

void AlertDialog::TakeBackKey() {
    // A hidden dialog must leave the key alone, or it would swallow the game's own back presses.
    if (!IsShowing()) return;
    // The game below never sees the back key while a dialog is up, whether or not it cancels.
    if (Input::ConsumeKeyDown(KeyCode::Escape)) Cancel();
}

void AlertDialog::Cancel() {
    // Closes without calling the listener, which hears only the positive button.
    if (m_cancelable && IsShowing()) Dismiss();
}

} // namespace platform
