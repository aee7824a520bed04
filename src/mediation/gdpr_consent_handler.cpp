/*
 * Runs the consent step as a chain of asynchronous calls: the start checks the network, asks for
 * the current consent information, loads the form and shows it when consent is required.
 * GDPRInitialization carries the outcome, and a timer started with the request can turn it to
 * Failed; after that, IsTimedOut makes late answers stop the chain. Once the form closes, the
 * stored purpose string is classified for analytics and the form is loaded again. Callbacks hold a
 * Ref to the handler and test it before use, since the component may be gone by the time they run.
 */
#include "mediation/gdpr_consent_handler.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/print.hpp"
#include "mediation/request_time_out.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/network.hpp"

namespace TorvexMediation {
using namespace engine;
namespace Ump = platform::Ump;

namespace {

/// The device's identifier for the consent platform's test devices: a random one stored on first
/// use, as a desktop has no phone identifier to give.
std::string DeviceUniqueIdentifier() {
    constexpr const char* kKey = "_DeviceUniqueIdentifier";
    std::string id = PlayerPrefs::GetString(kKey, "");
    // Only an empty entry is filled, with 32 hex digits, so later calls return the same id.
    if (id.empty()) {
        const char* hex = "0123456789abcdef";
        for (int i = 0; i < 32; ++i) id += hex[Random::Range(0, 16)];
        PlayerPrefs::SetString(kKey, id);
    }
    return id;
}

// Purposes count from 1 while the string counts from 0. The length test comes first, so purpose 10
// of a 9-character string is refused without reading past its end.
bool Given(const std::string& s, int purpose) { return int(s.size()) >= purpose && s[size_t(purpose - 1)] == '1'; }

} // namespace

char GDPRConsentHandler::Classify(const std::string& s, char current) {
    const std::string p = s.substr(0, 11);
    auto all = [&p](std::initializer_list<int> purposes) {
        return std::all_of(purposes.begin(), purposes.end(), [&p](int i) { return Given(p, i); });
    };
    // The wider set has to be tested first, because a string that meets it meets the narrower one
    // too. For example "11110010110" gives '1', "11000010110" lacks 3 and 4 and gives '0', and
    // "1111" lacks 7, 9 and 10 and returns current.
    if (all({1, 2, 3, 4, 7, 9, 10})) return '1';
    if (all({1, 2, 7, 9, 10})) return '0';
    return current;
}

void GDPRConsentHandler::StartGDPRConsentInitialization() {
    // Clears what an earlier run left, as a stale IsTimedOut would make the callbacks drop valid
    // answers.
    IsTimedOut = false;
    DialogueWasLoadedAndShown = false;
    if (!platform::Network::IsReachable()) {
        GDPRInitialization = InitializationProcess::Failed;
        Print::Message({Print::GDPRTag, "No Internet"});
        return;
    }
    GetGDPRStatus();
}

void GDPRConsentHandler::GetGDPRStatus() {
    Print::Message({Print::GDPRTag, "Getting Status..."});
    GDPRInitialization = InitializationProcess::InProgress;
    m_passOpen = true;
    // The timer starts before the request, so a platform that never answers still ends the step.
    auto& timer = GameObject::Create("GDPRConsentDialogue").AddComponent<RequestTimeOut>();
    timer.StartTimer(kTimeOutSeconds, [self = Ref<GDPRConsentHandler>(this)] {
        if (self) self->OnTimedOut();
    });
    Ump::ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    auto self = Ref<GDPRConsentHandler>(this);
    auto updated = [self](std::optional<Ump::FormError> e) {
        if (self) self->OnConsentInfoUpdated(std::move(e));
    };
    if (SDKManager::Instance && SDKManager::Instance->InTestingMode) {
        std::string id = DeviceUniqueIdentifier();
        // Upper-cases a local copy for the platform; the stored id keeps its lower-case digits.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        Print::Message({Print::GDPRTag, "ID", id});
        // The debug geography makes the platform treat this test device as being in the EEA,
        // wherever it really is.
        request.DebugSettings = Ump::ConsentDebugSettings{Ump::DebugGeography::EEA, {id}};
        Ump::ConsentInformation::Update(request, updated);
    } else {
        if (!IsTimedOut) Ump::ConsentInformation::Update(request, updated);
        Print::Message({Print::GDPRTag, "Update"});
    }
}

void GDPRConsentHandler::OnConsentInfoUpdated(std::optional<Ump::FormError> error) {
    Print::Message({Print::GDPRTag, "OnConsentInfoUpdated"});
    if (error) {
        GDPRInitialization = InitializationProcess::Failed;
        Print::Message({Print::GDPRTag, error->Message});
        return;
    }
    // OnTimedOut has already written Failed, so a late success must not carry the chain on.
    if (IsTimedOut) return;
    if (Ump::ConsentInformation::IsConsentFormAvailable()) {
        Print::Message({Print::GDPRTag, "Consent Form Is Available"});
        LoadConsentForm();
    } else {
        GDPRInitialization = InitializationProcess::Failed;
        Print::Message({Print::GDPRTag, "Consent Form Is Not Available"});
    }
}

void GDPRConsentHandler::LoadConsentForm() {
    Print::Message({Print::GDPRTag, "LoadConsentForm"});
    if (IsTimedOut) return;
    Ump::ConsentForm::Load([self = Ref<GDPRConsentHandler>(this)](std::shared_ptr<Ump::ConsentForm> form,
                                                                   std::optional<Ump::FormError> e) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(e));
    });
}

void GDPRConsentHandler::OnLoadConsentForm(std::shared_ptr<Ump::ConsentForm> form, std::optional<Ump::FormError> error) {
    Print::Message({Print::GDPRTag, "OnLoadConsentForm"});
    if (error) {
        GDPRInitialization = InitializationProcess::Failed;
        Print::Message({Print::GDPRTag, error->Message});
        return;
    }
    if (IsTimedOut) return;
    _consentForm = std::move(form);
    const auto status = Ump::ConsentInformation::GetConsentStatus();
    if (status == Ump::ConsentStatus::Required && _consentForm) {
        Print::Message({Print::GDPRTag, "Show"});
        // Set before Show so that OnTimedOut leaves the step alone while the user is still
        // reading, however long that takes.
        DialogueWasLoadedAndShown = true;
        _consentForm->Show([self = Ref<GDPRConsentHandler>(this)](std::optional<Ump::FormError> e) {
            if (self) self->OnShowForm(std::move(e));
        });
    } else {
        Print::Message({Print::GDPRTag, "Consent Status", Ump::ConsentStatusName(status)});
        DialogueWasLoadedAndShown = false;
        GDPRInitialization = InitializationProcess::Successfull;
    }
}

void GDPRConsentHandler::OnShowForm(std::optional<Ump::FormError> error) {
    if (error) {
        GDPRInitialization = InitializationProcess::Failed;
        Print::Message({Print::GDPRTag, error->Message});
        return;
    }
    // Leaving InProgress here also disarms the timer, since OnTimedOut acts in no other state.
    GDPRInitialization = InitializationProcess::Successfull;
    Print::Message({Print::GDPRTag, "Consent Status", Ump::ConsentStatusName(Ump::ConsentInformation::GetConsentStatus())});
    // The platform's stored strings: a value of the wrong kind reads as its default, so a damaged
    // string counts as no consent for personalised ads.
    const std::string purposes = PlayerPrefs::GetString("IABTCF_PurposeConsents", "");
    const int gdprApplies = PlayerPrefs::GetInt("IABTCF_gdprApplies", 0);
    Print::Message({Print::GDPRTag, "purposeConsents", purposes, "Length", std::to_string(purposes.size())});
    Print::Message({Print::GDPRTag, "GdprApplies", std::to_string(gdprApplies)});
    // Purposes beyond the end of the string stay '0': "111" becomes "11100000000".
    purposeConsentsDefault.fill('0');
    if (!purposes.empty()) {
        for (size_t i = 0; i < purposes.size() && i < purposeConsentsDefault.size(); ++i) {
            purposeConsentsDefault[i] = purposes[i];
            Print::Message({Print::GDPRTag, "purposeConsents values", std::to_string(i), std::string(1, purposes[i])});
        }
        // Passing the current value keeps an earlier decision when the string fits neither set.
        ispersonlizd = Classify(purposes, ispersonlizd);
        purposeOneString = purposeConsentsDefault[0];
        if (auto a = AnalyticsManager::Instance) a->SetConsentParameters(gdprApplies, char16_t(ispersonlizd));
    }
    Print::Message({Print::GDPRTag, "purposeConsents", purposes, "GdprApplies", std::to_string(gdprApplies)});
    Print::Message({Print::GDPRTag, "ispersonalized ads", ispersonlizd ? std::string(1, ispersonlizd) : std::string()});
    // Loads again after the form closes: if consent is no longer required, OnLoadConsentForm keeps
    // the new form and ends the step; if it still is, the new form is shown.
    if (!IsTimedOut) LoadConsentForm();
}

void GDPRConsentHandler::OnTimedOut() {
    if (GDPRInitialization == InitializationProcess::InProgress && !DialogueWasLoadedAndShown) {
        GDPRInitialization = InitializationProcess::Failed;
        IsTimedOut = true;
        Print::Message({Print::GDPRTag, "IsTimedOut"});
    }
}

} // namespace TorvexMediation
