#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace TorvexMediation {

/// The purpose of a rewarded video: what the game pays when the viewer earns the reward.
enum class VideoType : std::int32_t {
    GiveCoins = 0,
    WinClaimReward = 1,
    LoseSkipReward = 2,
    WinScreenReward = 3,
    FreeCoinsReward = 4,
    FreeAutoSolverReward = 5,
    FreeHintReward = 6,
    SpecialLevelReward = 7,
    PlayModeDragReward = 8,
    PlayModeConnectReward = 9,
    GameSkipReward = 10,
    ChallangeReward = 11,
    ChallangeWinClaimReward = 12,
    ChallangeLoseSkipReward = 13,
    ConnectWinClaimReward = 14,
    DragWinClaimReward = 15,
    DragLoseSkipReward = 16,
    ConnectAutoSolveReward = 17,
    PauseScreenExtraCash = 18,
    Ads2xPopupOnNormal = 19,
    Ads2xPopupOnChallange = 20,
    Ads2xPopupOnDrag = 21,
    Ads2xPopupOnConnect = 22,
    AutoSolverPack01 = 23,
    HintPack01 = 24,
    CashPacks = 25,
};

inline constexpr int kVideoTypeCount = 26;

/// The enumerator's name ("WinClaimReward"); "" outside 0-25.
std::string_view VideoTypeName(VideoType type);
/// The value named exactly so; empty for any other text.
std::optional<VideoType> VideoTypeFromName(std::string_view name);

/// How an interstitial is routed: AdMob directly, or MAX first with AdMob as fallback.
enum class InterstitialType : std::int32_t { Admob = 0, Mediation = 1 };

} // namespace TorvexMediation
