/*
 * Bridges game code and the mediation services, forwarding requests only when the needed instance
 * exists. A static table gives each remote key its kind and default, and the installing, printing
 * and lookup code all read that table. Update runs the ad timer down, ShowIntersitial tests the
 * resulting flag, and RewardFunction and the reset methods set the timer again.
 * StartMediationPlugin has to run before ResetTimerOnStartAdTime, because the first-launch test
 * relies on the counter it raises.
 */
#include "mediation/custom_ads_script.hpp"

#include <array>
#include "engine/core/std_compat.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/game_links.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation/print.hpp"

namespace TorvexMediation {
using namespace engine;
using platform::ConfigDefault;

Ref<CustomAdsScript> CustomAdsScript::Instance;

namespace {

// kind selects the accessor used to read the key, while value is what gets installed. Their C++
// types may differ: a DoubleValue row holds a float and a LongValue row a 32-bit integer.
struct RemoteKey {
    const char* key;
    TypeCode kind;
    ConfigDefault value;
};

// The array size must match the number of rows. A larger size would leave entries with a null key,
// which Find would then compare as a string.
const std::array<RemoteKey, 15>& Table() {
    static const std::array<RemoteKey, 15> table{{
        {CustomAdsScript::PingThreshold, TypeCode::LongValue, std::int32_t(120)},
        {CustomAdsScript::ReviewBool, TypeCode::BooleanValue, false},
        {CustomAdsScript::ShowVerbose, TypeCode::BooleanValue, false},
        {CustomAdsScript::STARTADTIME, TypeCode::DoubleValue, -1.0f},
        {CustomAdsScript::ADTIME, TypeCode::DoubleValue, 20.0f},
        {CustomAdsScript::NoActiveAd, TypeCode::DoubleValue, -1.0f},
        {CustomAdsScript::AdType, TypeCode::LongValue, std::int32_t(1)},
        {CustomAdsScript::DirectInGame, TypeCode::BooleanValue, false},
        {CustomAdsScript::SLevelPopup, TypeCode::BooleanValue, false},
        {CustomAdsScript::AdShowAfterLvl, TypeCode::LongValue, std::int32_t(0)},
        {CustomAdsScript::DragModeLevel, TypeCode::LongValue, std::int32_t(0)},
        {CustomAdsScript::ConnectModeLevel, TypeCode::LongValue, std::int32_t(0)},
        {CustomAdsScript::Showmodepopup, TypeCode::BooleanValue, true},
        {CustomAdsScript::Ads2xPopup, TypeCode::BooleanValue, false},
        {CustomAdsScript::PerksPopupBefore, TypeCode::BooleanValue, false},
    }};
    return table;
}

// Matches the exact, case-sensitive key by linear search. The returned pointer stays valid because
// the table is static; null means the key has no row.
const RemoteKey* Find(std::string_view key) {
    for (const auto& k : Table())
        if (key == k.key) return &k;
    return nullptr;
}

// std::to_chars ignores the locale and picks the shortest exact form, so 20.0 prints as "20". The
// 64-byte buffer has ample room for a long long or a double, which is why the error code isn't
// tested.
template <class T> std::string Plain(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

int CustomAdsScript::SeassionNumber() { return PlayerPrefs::GetInt("SeasionNumber", 0); }
void CustomAdsScript::SetSeassionNumber(int value) { PlayerPrefs::SetInt("SeasionNumber", value); }

void CustomAdsScript::Awake() {
    Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

void CustomAdsScript::Start() { Application::targetFrameRate = 300; }

void CustomAdsScript::Update() {
    AdTimeExtra -= double(Time::deltaTime);
    CanShowAdNow = AdTimeExtra <= 0;
}

void CustomAdsScript::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so destroying an older instance
    // leaves a newer one registered.
    if (Instance.get() == this) Instance = nullptr;
}

void CustomAdsScript::StartMediationPlugin() {
    // Counted before the services start: the stored 0 becomes 1 on the first launch. The
    // saturating add keeps the counter at its maximum instead of overflowing.
    SetSeassionNumber(engine::AddSaturated(SeassionNumber(), 1));
    if (auto sdk = SDKManager::Instance) sdk->StartMediationPlugin();
}

std::function<bool()> CustomAdsScript::IsPluginInitialized() const {
    // Captures nothing and looks the manager up on each call, so the predicate can outlive this
    // component and notices a manager that appears or goes away later.
    return [] {
        auto sdk = SDKManager::Instance;
        if (!sdk) return true; // no service layer: nothing to wait for
        auto plugins = sdk->pluginsInitializerScript;
        return plugins && plugins->AllSDKInitialized == InitializationProcess::Successfull &&
               SDKManager::AppOpenShownOnMainMenu;
    };
}

platform::ConfigValue CustomAdsScript::GetRemoteValue(std::string_view key) { return FirebaseManager::GetKey(key); }

platform::RemoteConfig::Defaults CustomAdsScript::AddRemoteConfigDefaultValues() {
    platform::RemoteConfig::Defaults out;
    out.reserve(Table().size());
    for (const auto& k : Table()) out.emplace_back(k.key, k.value);
    return out;
}

void CustomAdsScript::PrintRemoteValues() {
    std::vector<std::string> parts{Print::FirebaseTag};
    for (const auto& k : Table()) {
        platform::ConfigValue v = GetRemoteValue(k.key);
        parts.emplace_back(k.key);
        // Read through the row's kind, not the default's stored type, so the log shows the value
        // as that kind's readers see it.
        switch (k.kind) {
        case TypeCode::BooleanValue: parts.emplace_back(v.BooleanValue() ? "True" : "False"); break;
        case TypeCode::DoubleValue: parts.push_back(Plain(v.DoubleValue())); break;
        case TypeCode::LongValue: parts.push_back(Plain(v.LongValue())); break;
        }
    }
    Print::Message(parts);
}

// Level and game-start analytics belong to the analytics component; without it they are skipped.
void CustomAdsScript::GameStartEvent() {
    if (auto a = AnalyticsManager::Instance) a->GameStartEvent();
}
void CustomAdsScript::SendLevel_Start(int levelno, std::string_view LevelType) {
    if (auto a = AnalyticsManager::Instance) a->SendLevelStart(levelno, LevelType);
}
void CustomAdsScript::SendLevel_EndWin(std::string_view LevelType) {
    if (auto a = AnalyticsManager::Instance) a->SendLevelEnd(MissionOverValue::Win, LevelType);
}
void CustomAdsScript::SendLevel_EndLose(std::string_view LevelType) {
    if (auto a = AnalyticsManager::Instance) a->SendLevelEnd(MissionOverValue::lose, LevelType);
}
void CustomAdsScript::SendLevel_EndLeave(std::string_view LevelType) {
    if (auto a = AnalyticsManager::Instance) a->SendLevelEnd(MissionOverValue::leave, LevelType);
}

void CustomAdsScript::OpenLink_PrivacyPolicy() {
    if (GameLinks::Instance) GameLinks::Instance->OpenLink_PrivacyPolicy();
}
void CustomAdsScript::OpenLink_RateUs() {
    if (GameLinks::Instance) GameLinks::Instance->OpenLink_RateUs();
}
void CustomAdsScript::OpenLink_MoreGames() {
    if (GameLinks::Instance) GameLinks::Instance->OpenLink_MoreGames();
}

void CustomAdsScript::ShowRewardedVideo(VideoType type, std::string eventText) {
    if (auto manager = Manager()) manager->ShowRewardedVideo(type, eventText);
}

void CustomAdsScript::RewardFunction(std::string_view network) {
    // Copied first so that payout, seen mark, log and analytics all use one purpose, even if the
    // payout changes videoType.
    const VideoType type = videoType;
    const long long before = Balance();
    const bool paid = DispatchReward(type);
    // The payout reports only success, so the coins come from the balance difference: 100 before
    // and 150 after gives 50. The default purpose pays nothing yet counts as paid, and logs "+0".
    const long long coins = Balance() - before;
    if (MarksSeen(type))
        if (auto self = Instance) self->RewardedVideoSeen();
    if (paid) {
        RewardsPaid += 1;
        CoinsPaidByVideos += coins;
        const std::string_view name = VideoTypeName(type);
        Log::Info("rewarded video paid: " + std::string(name.empty() ? std::to_string(int(type)) : name) + " (" +
                  std::string(network) + ", \"" + EventTextToSend + "\"), coins " + (coins >= 0 ? "+" : "") +
                  std::to_string(coins));
    }
    if (SendsRewardedAnalytics(type))
        if (auto a = AnalyticsManager::Instance) a->SendRewardedVideoEvent(network, EventTextToSend);
    ResetAdTimer();
}

void CustomAdsScript::ShowIntersitial(InterstitialType type, bool WithTimer, bool ResetTimer) {
    // Other types are dropped before the timer or the manager is consulted.
    if (type != InterstitialType::Admob && type != InterstitialType::Mediation) return;
    if (WithTimer && !CanShowAdNow) return;
    auto manager = Manager();
    if (!manager) return;
    const bool admob = type == InterstitialType::Admob;
    // ResetTimer only chooses which manager call is made; AdTimeExtra isn't touched here.
    if (ResetTimer) admob ? manager->ShowAdmobIntersitial() : manager->ShowIntersitial();
    else admob ? manager->ShowAdmobIntersitialWithoutEffectingTimer() : manager->ShowIntersitialWithoutEffectingTimer();
}

bool CustomAdsScript::IsAdShowing() const { return SDKManager::IsAdShowing; }

void CustomAdsScript::ShowBanner(BannerType type, BannerPosition position, bool BannerOnBottomAndSqaureBannerOnTop) {
    if (auto manager = Manager()) manager->ShowBanner(type, position, BannerOnBottomAndSqaureBannerOnTop);
}

// The result can be null, so callers test it before use.
AdsManager* CustomAdsScript::Manager() { return SDKManager::Ads(); }

void CustomAdsScript::ShowAdOnPlayButtonSenario(int MissionValue) {
    // Zero needs its own test because 0 % 5 is also 0. Missions 5 and 10 pass, 7 doesn't.
    if (MissionValue == 0 || MissionValue % 5 != 0) return;
    if (auto manager = Manager()) manager->ShowIntersitial();
}

// Replaces whatever time is left instead of adding to it, so a timer far below zero doesn't
// shorten the next wait.
void CustomAdsScript::ResetAdTimer() { AdTimeExtra = GetRemoteValue(ADTIME).DoubleValue(); }

void CustomAdsScript::ResetTimerOnStartAdTime() {
    const double start = GetRemoteValue(STARTADTIME).DoubleValue();
    // With a start value of 30 and an ad time of 20, the first launch waits 30 s and later ones 20
    // s. The built-in start value of -1 fails the positive test, so the ordinary ad time applies
    // even on the first launch.
    AdTimeExtra = start > 0 && SeassionNumber() == 1 ? start : GetRemoteValue(ADTIME).DoubleValue();
}

std::optional<TypeCode> CustomAdsScript::KindOf(std::string_view key) {
    if (const RemoteKey* k = Find(key)) return k->kind;
    return std::nullopt;
}

std::optional<ConfigDefault> CustomAdsScript::DefaultOf(std::string_view key) {
    if (const RemoteKey* k = Find(key)) return k->value;
    return std::nullopt;
}

std::string CustomAdsScript::BoxedText(const ConfigDefault& value) {
    // Booleans are handled here to give the same "True" and "False" that PrintRemoteValues writes;
    // get_if yields null for other alternatives, which go to the platform's formatter.
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return platform::ConfigDefaultText(value);
}

} // namespace TorvexMediation
