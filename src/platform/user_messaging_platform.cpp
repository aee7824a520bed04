/*
 * Plays an ad platform's consent flow from local settings, with delays in place of a network.
 * Update works out the status and marks the information as fetched, which IsConsentFormAvailable
 * needs before it can say yes; Load hands out a form object and Show draws the form. A button or a
 * timed automatic answer then ends in Answer, which stores the choice, takes the form down and
 * passes the dismissal on. Form objects hold nothing themselves: the calls share one UmpState kept
 * by ServiceHost, so one form at most is up.
 */
#include "platform/user_messaging_platform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "platform/overlay_widgets.hpp"
#include "platform/service_host.hpp"
#include "platform/services_settings.hpp"

namespace platform::Ump {
using namespace engine;

namespace {
using overlay::Label;
using overlay::Rect;

// The platform keeps its own answer between launches, as the real one does on the phone.
constexpr const char* kStoredStatus = "UMP_ConsentStatus";
constexpr int kSortingOrder = 29000; // above the game, below test ads and toasts

// Read fills this by position, so the fields must keep the order of its return list; swapping load
// and user, both strings, would still compile and mix up their settings.
struct Behaviour {
    bool required;
    std::string update, load, user;
    double updateSeconds, loadSeconds, userSeconds;
    bool formAvailable;
};

Behaviour Read() {
    auto s = ServicesSettings::Section("consent");
    return {s.Flag("required", false),
            s.Choice("update", "success", {"success", "error", "noAnswer"}),
            s.Choice("load", "success", {"success", "error", "noAnswer"}),
            s.Choice("user", "manual", {"manual", "accept", "refuse", "necessary"}),
            s.Number("updateSeconds", 0.08, 0, 3600),
            s.Number("loadSeconds", 0.08, 0, 3600),
            s.Number("userSeconds", 1.0, 0, 3600),
            s.Flag("formAvailable", true)};
}

struct UmpState {
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    bool forceEea = false;
    Ref<GameObject> form;
    // Belongs to the form on screen: Show sets it and Answer takes it out, so it runs at most once
    // for each form.
    std::function<void(std::optional<FormError>)> dismissed;
};

UmpState& State() { return ServiceHost::Get().State<UmpState>(); }

void FormButton(const std::string& name, GameObject& parent, const std::string& caption, Vector2 pos, Color back,
                Color ink, void (*answer)()) {
    auto& b = Rect(name, parent, {760, 120}, pos);
    auto& face = b.AddComponent<Image>();
    face.shape = Image::Shape::RoundedRectangle;
    face.cornerRadius = 60;
    face.color = back;
    Label("Text", b, caption, 46, {720, 100}, {0, 0}, ink);
    b.AddComponent<Button>().onClick.Subscribe([answer] { answer(); });
}

// Buttons and the timer in Show both end here. Without a form up it does nothing, so once the form
// is gone a late timer or a second press has no effect.
void Answer(const char* purposes) {
    auto& s = State();
    if (!s.form) return;
    // The status is stored as its enum number, 3 for Obtained, and Update compares against that
    // number after a restart; reordering ConsentStatus would make it misread stored answers.
    PlayerPrefs::Apply({{"IABTCF_PurposeConsents", std::string(purposes)},
                        {"IABTCF_gdprApplies", 1},
                        {kStoredStatus, int(ConsentStatus::Obtained)}});
    s.status = ConsentStatus::Obtained;
    GameObject::Destroy(s.form.get());
    s.form = nullptr;
    // The shared state is emptied before the callback is passed on, so a callback that calls Show
    // again finds no form up and keeps its own new callback.
    auto dismissed = std::move(s.dismissed);
    s.dismissed = nullptr;
    ServiceHost::Get().After(0, [dismissed] {
        if (dismissed) dismissed(std::nullopt);
    });
}

GameObject& BuildForm() {
    constexpr Color kInk = Color::Bytes(32, 33, 36);
    constexpr Color kBlue = Color::Bytes(26, 115, 232);
    auto& root = Canvas::Create("ConsentForm", kSortingOrder);
    // A scene load while the form is up must not remove it, since the caller is still waiting for
    // its dismissal.
    GameObject::DontDestroyOnLoad(&root);
    auto& shade = Rect("ConsentShade", root, {0, 0}, {0, 0});
    shade.transform().Stretch();
    shade.AddComponent<Image>().color = Color(0, 0, 0, 0.6f); // takes every touch meant for the game
    auto& card = Rect("ConsentCard", root, {960, 1500}, {0, 0});
    auto& back = card.AddComponent<Image>();
    back.shape = Image::Shape::RoundedRectangle;
    back.cornerRadius = 36;
    back.color = Color::white();
    Label("ConsentTitle", card, "Linkmoji asks for your consent to use your personal data to:", 52, {860, 170},
          {0, 600}, kInk);
    const char* purposes[] = {"Personalised advertising and content, advertising and content measurement, "
                              "audience research and services development",
                              "Store and/or access information on a device"};
    float y = 380;
    for (const char* p : purposes) {
        Label("ConsentPurpose", card, std::string("•  ") + p, 40, {820, 190}, {0, y}, kInk, FontStyle::Bold, TextAnchor::MiddleLeft);
        y -= 200;
    }
    Label("ConsentNote",
          card,
          "Your personal data will be processed and information from your device (cookies, unique "
          "identifiers, and other device data) may be stored by, accessed by and shared with our partners, "
          "or used specifically by this app. You can change your choice at any time in the settings.",
          32, {840, 300}, {0, -110}, Color::Bytes(95, 99, 104));
    FormButton("ConsentFormAccept", card, "Consent", {0, -380}, kBlue, Color::white(), &ConsentForm::Accept);
    FormButton("ConsentFormRefuse", card, "Do not consent", {0, -520}, Color::Bytes(232, 240, 254), kBlue,
               &ConsentForm::Refuse);
    FormButton("ConsentFormManage", card, "Manage options: necessary only", {0, -660}, Color::white(), kBlue,
               &ConsentForm::AcceptNecessaryOnly);
    return root;
}

} // namespace

const char* ConsentStatusName(ConsentStatus s) {
    switch (s) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

// With noAnswer the callback is dropped and never runs, so a caller can't count on done to move it
// forward. An error leaves the status and the fetched mark as they were.
void ConsentInformation::Update(const ConsentRequestParameters& request,
                                std::function<void(std::optional<FormError>)> done) {
    const Behaviour b = Read();
    if (b.update == "noAnswer") return;
    const bool eea = request.DebugSettings && request.DebugSettings->Geography == DebugGeography::EEA;
    ServiceHost::Get().After(b.updateSeconds, [b, eea, done = std::move(done)] {
        if (b.update == "error") {
            done(FormError{2, "Error making request: the network is unreachable"});
            return;
        }
        auto& s = State();
        s.updated = true;
        s.forceEea = eea;
        // A stored answer wins over the settings: with 3 stored the result is Obtained even when
        // consent is required. Otherwise either the setting or the EEA debug geography is enough
        // for Required; NotEEA does not cancel a required setting.
        const bool obtained = PlayerPrefs::GetInt(kStoredStatus, 0) == int(ConsentStatus::Obtained);
        s.status = obtained ? ConsentStatus::Obtained
                            : (b.required || eea ? ConsentStatus::Required : ConsentStatus::NotRequired);
        done(std::nullopt);
    });
}

bool ConsentInformation::IsConsentFormAvailable() { return State().updated && Read().formAvailable; }
// An answer from an earlier launch shows here only after Update has succeeded; the stored value is
// not read before that.
ConsentStatus ConsentInformation::GetConsentStatus() { return State().status; }

void ConsentInformation::Reset() {
    PlayerPrefs::DeleteKey(kStoredStatus);
    State().status = ConsentStatus::Unknown;
}

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
    const Behaviour b = Read();
    if (b.load == "noAnswer") return;
    ServiceHost::Get().After(b.loadSeconds, [b, done = std::move(done)] {
        if (b.load == "error") done(nullptr, FormError{3, "Error loading the consent form"});
        else done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> dismissed) {
    auto& s = State();
    if (s.form) {
        // The second caller gets error 4, while the first caller's callback stays in place for the
        // form already up.
        ServiceHost::Get().After(0, [dismissed] { dismissed(FormError{4, "The consent form is already on screen"}); });
        return;
    }
    s.form = BuildForm();
    s.dismissed = std::move(dismissed);
    const Behaviour b = Read();
    // Manual leaves the form up until a button or a direct call to Accept, Refuse or
    // AcceptNecessaryOnly answers it.
    if (b.user == "manual") return;
    ServiceHost::Get().After(b.userSeconds, [user = b.user] {
        if (user == "accept") Accept();
        else if (user == "refuse") Refuse();
        else AcceptNecessaryOnly();
    });
}

bool ConsentForm::Showing() { return bool(State().form); }
void ConsentForm::Accept() { Answer(kAllPurposes); }
void ConsentForm::Refuse() { Answer(kNoPurposes); }
void ConsentForm::AcceptNecessaryOnly() { Answer(kNecessaryPurposes); }

} // namespace platform::Ump
