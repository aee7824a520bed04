/*
 * Checks that the rewarded-video purposes able to pay follow the scene. For each scene in the
 * table the test loads a different scene, then the one under test, and asks VideoPayouts about
 * each purpose from 1 up. The comparison works both ways: it catches a purpose the scene failed to
 * register as well as one left over from the scene before.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "mediation/video_payouts.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/scene_names.hpp"
#include "support/test_game.hpp"

namespace {
using game::SceneNames;
using TorvexMediation::VideoPayouts;
using TorvexMediation::VideoType;

/// A scene and the rewarded-video purposes its screens offer: while it is up exactly these pay.
struct SceneCase {
    const char* name;
    SceneNames scene;
    std::set<VideoType> purposes;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class VideoPayoutsByScene : public ::testing::TestWithParam<SceneCase> {
protected:
    void SetUp() override { game::GameplayManager::ShouldStartGameplay = false; }
    // The flag is static, so whatever a run leaves in it would reach the next test; it is cleared
    // on both sides.
    void TearDown() override { game::GameplayManager::ShouldStartGameplay = false; }
};

const std::set<VideoType> kGameArea = {
    VideoType::WinClaimReward,        VideoType::LoseSkipReward,          VideoType::WinScreenReward,
    VideoType::FreeCoinsReward,       VideoType::FreeAutoSolverReward,    VideoType::FreeHintReward,
    VideoType::SpecialLevelReward,    VideoType::PlayModeDragReward,      VideoType::PlayModeConnectReward,
    VideoType::GameSkipReward,        VideoType::ChallangeReward,         VideoType::ChallangeWinClaimReward,
    VideoType::ChallangeLoseSkipReward, VideoType::PauseScreenExtraCash,  VideoType::Ads2xPopupOnNormal,
    VideoType::Ads2xPopupOnChallange, VideoType::AutoSolverPack01,        VideoType::HintPack01,
    VideoType::CashPacks};

TEST_P(VideoPayoutsByScene, WhileASceneIsUpExactlyItsPurposesPay) {
    const SceneCase& c = GetParam();
    testing_support::TestGame game;
    // Another scene first: its payouts must go with it.
    game.LoadScene(game::BuildIndex(c.scene == SceneNames::DragGameArea ? SceneNames::ConnectGameArea
                                                                         : SceneNames::DragGameArea));
    game.Seconds(1);
    game.LoadScene(game::BuildIndex(c.scene));
    game.Seconds(1);
    // Value 0 is left out, so the tables say nothing about it. For the rest, count gives 1 for a
    // listed purpose, which must be registered, and 0 for an unlisted one, which must not be.
    for (int i = 1; i < TorvexMediation::kVideoTypeCount; ++i) {
        const VideoType type = VideoType(i);
        EXPECT_EQ(VideoPayouts::Registered(type), c.purposes.count(type) == 1) << c.name << ", purpose " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, VideoPayoutsByScene,
    ::testing::Values(SceneCase{"GameArea", SceneNames::GameArea, kGameArea},
                      SceneCase{"Drag", SceneNames::DragGameArea,
                                {VideoType::DragWinClaimReward, VideoType::DragLoseSkipReward, VideoType::Ads2xPopupOnDrag}},
                      SceneCase{"Connect", SceneNames::ConnectGameArea,
                                {VideoType::ConnectWinClaimReward, VideoType::ConnectAutoSolveReward,
                                 VideoType::Ads2xPopupOnConnect}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
