#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The AdMob consent platform (user-messaging platform), stand-in. What it answers is set in the
/// "consent" section of the services settings: whether consent is required (the user is in the
/// EEA), whether the information update or the form load fails or never answers, and what the
/// user does with the form (accept, refuse, or press the form's buttons). The form is drawn by the
/// engine above the game, like the real dialog, and on dismissal the IAB TCF strings are stored
/// in the preference store as the platform does ("IABTCF_PurposeConsents", "IABTCF_gdprApplies").
namespace Ump {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* ConsentStatusName(ConsentStatus s);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentDebugSettings {
    Ump::DebugGeography Geography = Ump::DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    std::optional<Ump::ConsentDebugSettings> DebugSettings;
};

class ConsentForm;

class ConsentInformation {
public:
    /// Asks whether consent must be gathered; `done` gets an error or nothing, in the frame loop.
    static void Update(const ConsentRequestParameters& request, std::function<void(std::optional<FormError>)> done);
    static bool IsConsentFormAvailable();
    static Ump::ConsentStatus GetConsentStatus();
    /// Forgets the stored answer (the settings screen's reset).
    static void Reset();
};

class ConsentForm {
public:
    /// Loads the form; `done` gets the form or an error, in the frame loop.
    static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
    /// Shows the form above the game; `dismissed` runs when the user has answered.
    void Show(std::function<void(std::optional<FormError>)> dismissed);
    /// The form on screen now, if any (for tests and headless runs).
    static bool Showing();
    /// The user's three answers, as the form's buttons give them.
    static void Accept();
    static void Refuse();
    /// "Manage options" then confirm with only the purposes non-personalised ads need.
    static void AcceptNecessaryOnly();
};

/// The purpose strings the form stores for each answer: all eleven purposes, only those
/// non-personalised ads need (1, 2, 7, 9, 10), or none.
inline constexpr const char* kAllPurposes = "11111111111";
inline constexpr const char* kNecessaryPurposes = "11000010110";
inline constexpr const char* kNoPurposes = "00000000000";

} // namespace Ump
} // namespace platform
