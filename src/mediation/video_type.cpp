/*
 * Converts reward purposes to their text names and back through one table indexed by the enum's
 * number. Both directions depend on that shared order, so the table and the enum must change
 * together.
 */
#include "mediation/video_type.hpp"

#include <array>

namespace TorvexMediation {

namespace {
// A new name goes at its enumerator's number, as "FreeHintReward" sits at index 6. Too many names
// fail to compile, but a missing one leaves an empty entry at the end.
constexpr std::array<std::string_view, kVideoTypeCount> kNames{
    "GiveCoins",          "WinClaimReward",          "LoseSkipReward",          "WinScreenReward",
    "FreeCoinsReward",    "FreeAutoSolverReward",    "FreeHintReward",          "SpecialLevelReward",
    "PlayModeDragReward", "PlayModeConnectReward",   "GameSkipReward",          "ChallangeReward",
    "ChallangeWinClaimReward", "ChallangeLoseSkipReward", "ConnectWinClaimReward", "DragWinClaimReward",
    "DragLoseSkipReward", "ConnectAutoSolveReward",  "PauseScreenExtraCash",    "Ads2xPopupOnNormal",
    "Ads2xPopupOnChallange", "Ads2xPopupOnDrag",     "Ads2xPopupOnConnect",     "AutoSolverPack01",
    "HintPack01",         "CashPacks",
};
} // namespace

std::string_view VideoTypeName(VideoType type) {
    // The number is checked before indexing because a cast can produce a value outside the enum;
    // 26 gives "".
    const int i = int(type);
    return i >= 0 && i < kVideoTypeCount ? kNames[size_t(i)] : std::string_view{};
}

std::optional<VideoType> VideoTypeFromName(std::string_view name) {
    for (int i = 0; i < kVideoTypeCount; ++i)
        if (kNames[size_t(i)] == name) return VideoType(i);
    return std::nullopt;
}

} // namespace TorvexMediation
