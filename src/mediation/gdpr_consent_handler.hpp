#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "mediation/initialization_process.hpp"
#include "platform/user_messaging_platform.hpp"

namespace TorvexMediation {

/// The consent step of start-up: asks the consent platform whether consent must be gathered,
/// shows its form when it must, and reads the stored IAB TCF purpose string to decide whether the
/// user allowed personalised ads. Bounded by a 10 s time-out, except while the form is on screen.
class GDPRConsentHandler : public engine::Component {
public:
    static constexpr int kTimeOutSeconds = 10;

    std::shared_ptr<platform::Ump::ConsentForm> _consentForm;
    bool IsTimedOut = false;
    bool DialogueWasLoadedAndShown = false;
    std::array<char, 11> purposeConsentsDefault{};
    char purposeOneString = 0;
    char ispersonlizd = 0; ///< '1' personalised allowed, '0' only non-personalised, 0 undecided
    InitializationProcess GDPRInitialization = InitializationProcess::None;

    void StartGDPRConsentInitialization();
    void GetGDPRStatus();
    void OnConsentInfoUpdated(std::optional<platform::Ump::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<platform::Ump::ConsentForm> form,
                           std::optional<platform::Ump::FormError> error);
    void OnShowForm(std::optional<platform::Ump::FormError> error);
    void OnTimedOut();

    /// The classification of a purpose string (character i = purpose i + 1): '1' when purposes
    /// 1, 2, 3, 4, 7, 9 and 10 are all given, '0' when 1, 2, 7, 9 and 10 are, else `current`.
    /// A string too short to hold purpose 10 gives nothing it does not hold: the purposes it lacks
    /// count as refused. Characters past the eleventh are ignored.
    static char Classify(const std::string& purposeConsents, char current);

private:
    bool m_passOpen = false;
};

} // namespace TorvexMediation
