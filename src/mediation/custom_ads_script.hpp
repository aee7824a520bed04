#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "mediation/ad_types.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/type_code.hpp"
#include "mediation/video_type.hpp"
#include "platform/config_value.hpp"
#include "platform/remote_config.hpp"

namespace TorvexMediation {

class AdsManager;

/// The game's one door to the service layer: start-up and its readiness, remote values, the ad
/// timer and interstitial pacing, rewarded videos and their payouts, banners, level analytics and
/// the first-run flag. One instance for the whole run, on an object that survives scene loads.
class CustomAdsScript : public engine::Component {
public:
    static engine::Ref<CustomAdsScript> Instance;

    // Remote keys; their kinds and defaults are in AddRemoteConfigDefaultValues.
    static constexpr const char* PingThreshold = "PingThresholdForMed";
    static constexpr const char* ReviewBool = "Reviewbool";
    static constexpr const char* ShowVerbose = "ShowVerbose";
    static constexpr const char* STARTADTIME = "StartAdTime";
    static constexpr const char* ADTIME = "AdTime";
    static constexpr const char* NoActiveAd = "NoActiveAd";
    static constexpr const char* AdType = "AdType";
    static constexpr const char* DirectInGame = "DirectInGame";
    static constexpr const char* SLevelPopup = "SLevelPopup";
    static constexpr const char* AdShowAfterLvl = "AdShowAfterLvl";
    static constexpr const char* DragModeLevel = "DragModeLevel";
    static constexpr const char* ConnectModeLevel = "ConnectModeLevel";
    static constexpr const char* Showmodepopup = "Showmodepopup";
    static constexpr const char* Ads2xPopup = "Ads2xPopup";
    static constexpr const char* PerksPopupBefore = "PerksPopupBefore";

    /// Seconds left before a timer-bound interstitial may show; runs down with scaled time and
    /// keeps going below zero.
    double AdTimeExtra = 0;
    /// AdTimeExtra <= 0, recomputed each frame.
    bool CanShowAdNow = false;
    /// Set when the first-run privacy screen was shown; lasts for this run of the app.
    bool IsGameStartedFirstTime = false;
    /// Purpose and label of the rewarded video asked for most recently; a later request
    /// overwrites both, so only the latest purpose is paid.
    VideoType videoType = VideoType::GiveCoins;
    std::string EventTextToSend;
    /// Set by the payouts that count as "a video was seen"; the mode controllers clear it.
    bool IsRewardedVideoSeen = false;
    /// Rewarded videos paid in this run, and the coins they added to the balance.
    int RewardsPaid = 0;
    long long CoinsPaidByVideos = 0;
    /// The remote-configuration starter (set with the app objects).
    engine::Ref<FirebaseManager> firebaseManager;

    /// The launch counter, stored as "SeasionNumber" (read default 0).
    static int SeassionNumber();
    static void SetSeassionNumber(int value);

    /// Counts the launch and starts the service layer.
    void StartMediationPlugin();
    /// A predicate that turns true once every outside service finished starting (successfully,
    /// failed, or counted failed after its time limit) and the main-menu app-open step is done.
    std::function<bool()> IsPluginInitialized() const;
    /// The remote value of a key (see FirebaseManager::GetKey).
    static platform::ConfigValue GetRemoteValue(std::string_view key);
    /// The fifteen built-in defaults, in the order they are installed and printed.
    static platform::RemoteConfig::Defaults AddRemoteConfigDefaultValues();
    /// Logs one line with every key and its current value read in its kind.
    static void PrintRemoteValues();
    /// Reports the game start to analytics, when analytics exists.
    void GameStartEvent();
    /// Opens the privacy policy page in the browser.
    void OpenLink_PrivacyPolicy();
    void OpenLink_RateUs();
    void OpenLink_MoreGames();

    /// Asks for a rewarded video that pays `type` when the viewer earns the reward. Nothing is
    /// paid when no network has a video or the viewer closes it early.
    void ShowRewardedVideo(VideoType type, std::string eventText);
    /// Pays the pending rewarded video (the networks call it 0.5 s after the reward); `network`
    /// is "admob" or "max". Always ends by restarting the ad timer.
    void RewardFunction(std::string_view network);
    /// Asks for an interstitial: `WithTimer` only while the ad timer allows, `ResetTimer`
    /// restarts the timer after the request.
    void ShowIntersitial(InterstitialType type, bool WithTimer, bool ResetTimer);
    /// Asks for banners; see AdsManager::ShowBanner.
    void ShowBanner(BannerType type, BannerPosition position, bool BannerOnBottomAndSqaureBannerOnTop);
    /// An interstitial without the timer test on every fifth mission (not the 0th).
    void ShowAdOnPlayButtonSenario(int MissionValue);
    /// AdTimeExtra := remote "AdTime".
    void ResetAdTimer();
    /// The first timer after start-up: "StartAdTime" on the first launch when positive, else
    /// "AdTime".
    void ResetTimerOnStartAdTime();
    /// A full-screen ad is on screen or closed less than a second ago.
    bool IsAdShowing() const;
    void RewardedVideoSeen() { IsRewardedVideoSeen = true; }
    void Reset_RewardedVideoSeen() { IsRewardedVideoSeen = false; }

    /// Level analytics; LevelType is "normal", "challange", "drag" or "connect".
    void SendLevel_Start(int levelno, std::string_view LevelType);
    void SendLevel_EndWin(std::string_view LevelType);
    void SendLevel_EndLose(std::string_view LevelType);
    void SendLevel_EndLeave(std::string_view LevelType);

    /// The kind every reader uses for a key; empty for a key outside the table.
    static std::optional<TypeCode> KindOf(std::string_view key);
    /// The built-in default of a key; empty for a key outside the table.
    static std::optional<platform::ConfigDefault> DefaultOf(std::string_view key);
    /// A boxed default as the log shows it: "True"/"False", numbers in plain decimal.
    static std::string BoxedText(const platform::ConfigDefault& value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;


private:
    /// Pays `type` through the operation registered for it from above (VideoPayouts); false when
    /// none is registered now.
    static bool DispatchReward(VideoType type);
    /// Whether the payout of `type` marks IsRewardedVideoSeen / sends the rewarded analytics event.
    static bool MarksSeen(VideoType type);
    static bool SendsRewardedAnalytics(VideoType type);
    static AdsManager* Manager();
    /// The player's coins now (0 without the player data).
    static long long Balance();
};

} // namespace TorvexMediation
