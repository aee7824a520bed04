#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/drag_level_trial.hpp"
#include "drag_mode/ball.hpp"
#include "drag_mode/camera_controller.hpp"
#include "drag_mode/destroyer.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/finish.hpp"
#include "drag_mode/game_manager.hpp"
#include "engine/anim/particle_burst.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/owed_reward.hpp"
#include "support/analytics_sent.hpp"
#include "support/error_rule.hpp"
#include "support/test_game.hpp"

namespace {
using namespace engine;
using game::Ball;
using game::DragGameManager;
using game::Finish;

constexpr int kDragScene = 2;
constexpr int kGameArea = 1;

/// The drag scene of a returning player, at a chosen drag level.
class DragScene : public ::testing::Test {
protected:
    testing_support::TestGame game;

    // The flag is static and outlives the scene, so it is cleared here; the home test sets it to
    // true and would otherwise pass it on to the next test.
    void TearDown() override { game::GameplayManager::ShouldStartGameplay = false; }

    // A negative storedIndex leaves the level key unwritten, which gives a player without drag
    // progress. The prefs must be written before LoadScene, and two frames run before a test looks
    // at the result.
    void Start(int storedIndex, int gold = 1000) {
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("Gold_", gold);
        if (storedIndex >= 0) PlayerPrefs::SetInt(DragGameManager::LevelString, storedIndex);
        game.LoadScene(kDragScene);
        game.Frames(2);
    }
    // The accessors look their object up again at each call, so they stay valid after a reload has
    // put a new manager in place. A pointer kept from before a reload does not.
    DragGameManager& Dm() { return *DragGameManager::instance; }
    GameObject& Level() { return *Dm().LevelObjectInUse; }
    // Needs a Finish somewhere under the level in use, because front() on an empty vector is
    // undefined.
    Finish& Goal() { return *Level().GetComponentsInChildren<Finish>().front(); }
    std::vector<Ball*> Balls() { return Level().GetComponentsInChildren<Ball>(); }
    // The default of -1 tells a missing key apart from a stored index 0.
    int Index() { return PlayerPrefs::GetInt(DragGameManager::LevelString, -1); }
    int Gold() { return PlayerPrefs::GetInt("Gold_"); }

    /// Drops a ball straight into the goal box from just above it.
    void DropIntoGoal(Ball& b) {
        const Vector3 g = Goal().transform().position();
        b.transform().SetPosition({g.x, g.y + 0.2f, 0});
        // The velocity is replaced, not added to, so speed from the ball's earlier fall cannot
        // carry it past the box.
        if (auto* rb = b.GetComponent<Rigidbody2D>()) rb->SetVelocity({0, -1});
    }
    /// Steps until the ball is counted (it falls a short way into the box).
    void DropAndCount(Ball& b) {
        // Read before the drop, so the wait is for an increase and works however many balls were
        // counted earlier.
        const int before = Goal().currentAmount;
        DropIntoGoal(b);
        // A failed ASSERT leaves this helper but not the test that called it: the failure is
        // recorded and the caller carries on.
        ASSERT_TRUE(game.RunUntil([&] { return Goal().currentAmount > before; }, 1));
    }
};

TEST_F(DragScene, FirstStartStoresIndexZeroAndShowsTheTutorial) {
    Start(-1);
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(game.IsActive("TutorialObject"));
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 01");
    EXPECT_EQ(Dm().LevelObjectInUse.get(), Dm().LevelObjects[0].get());
    EXPECT_TRUE(Level().activeInHierarchy());
    EXPECT_FALSE(Dm().LevelObjects[1]->activeSelf());
}

TEST_F(DragScene, PastTheLastLevelTheNumberGrowsAndTheFirstLevelPlaysAgain) {
    const int count = 48;
    Start(count);
    ASSERT_EQ(int(Dm().LevelObjects.size()), count);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 49");
    EXPECT_EQ(Dm().ActiveLevelNumber, 49);
    EXPECT_TRUE(Dm().IsRepeatingLevel);
    EXPECT_EQ(Dm().LevelObjectInUse.get(), Dm().LevelObjects[0].get());
    EXPECT_FALSE(game.IsActive("TutorialObject"));
}

TEST_F(DragScene, TheGoalIsFourFifthsOfTheShownLevelsBalls) {
    // Whole-number arithmetic: 25 * 4 / 5 is exactly 20, while 24 * 4 / 5 is 96 / 5, where the
    // remainder is dropped to give 19.
    EXPECT_EQ(game::GameManager::GoalFor(25), 20);
    EXPECT_EQ(game::GameManager::GoalFor(24), 19);
    Start(0);
    // The goal is read after 0.6 s of play, not right after loading; the other tests that use
    // levelGoal wait the same time first.
    game.Seconds(0.6f);
    // Only the shown level's balls count, not those of the hidden levels.
    EXPECT_EQ(game::GameManager::Instance()->levelGoal, int(Balls().size()) * 4 / 5);
    EXPECT_EQ(game.TextOf("GoalLabel 1"), std::to_string(int(Balls().size()) * 4 / 5));
}

TEST_F(DragScene, ASleepingBallWakesOnlyWhenAnActiveBallTouchesIt) {
    Start(6); // "Wake them up": a pocket of sleeping balls
    std::vector<Ball*> sleeping, active;
    // The conditional yields one of the two vectors itself, not a copy, so push_back fills the
    // right list. The split has to be made before any ball is moved.
    for (Ball* b : Balls()) (b->IsActive() ? active : sleeping).push_back(b);
    ASSERT_GE(sleeping.size(), 2u);
    // Two sleepers pushed into each other stay asleep and hang where they are.
    const Vector3 at = sleeping[0]->transform().position();
    // An offset of 0.05 makes the two overlap, so contact is certain and the half second that
    // follows would show a wrong wake-up or a fall.
    sleeping[1]->transform().SetPosition({at.x + 0.05f, at.y, 0});
    game.Seconds(0.5f);
    EXPECT_FALSE(sleeping[0]->IsActive());
    EXPECT_FALSE(sleeping[1]->IsActive());
    EXPECT_NEAR(sleeping[0]->transform().position().y, at.y, 1e-4);
    EXPECT_FALSE(game::CameraController::Instance()->IsTracking(sleeping[0]->transform()));
    // An active ball dropped onto it wakes it; it falls and the camera follows it.
    active[0]->transform().SetPosition({at.x, at.y + 0.3f, 0});
    ASSERT_TRUE(game.RunUntil([&] { return sleeping[0]->IsActive(); }, 1));
    EXPECT_TRUE(game::CameraController::Instance()->IsTracking(sleeping[0]->transform()));
    // A sleeper is held by a kinematic body; waking must hand it back to the physics, or it would
    // count as active and still hang in the air.
    EXPECT_FALSE(sleeping[0]->GetComponent<Rigidbody2D>()->isKinematic());
}

// Balls that have come to rest on the ground go to sleep as Box2D lets resting bodies sleep; the
// game does nothing each step that would keep them awake.
TEST_F(DragScene, BallsAtRestOnUncutGroundFallAsleep) {
    Start(22); // "Crowd": sixty balls heaped on the ground
    game.Seconds(8);
    int awake = 0, resting = 0;
    for (Ball* b : Balls()) {
        const Rigidbody2D* rb = b->GetComponent<Rigidbody2D>();
        if (!b->IsActive() || !rb) continue;
        ++resting;
        awake += Physics2D::world().IsAwake(rb->handle());
    }
    ASSERT_GE(resting, 40);
    EXPECT_EQ(awake, 0) << awake << " of " << resting << " resting balls are kept awake";
}

TEST_F(DragScene, TheGoalWinsAsSoonAsItIsMetAndLaterBallsChangeNothing) {
    Start(0);
    game.Seconds(0.6f);
    const int goal = game::GameManager::Instance()->levelGoal;
    auto balls = Balls();
    // Stops one ball short of the goal to show that the verdict is not given early. Each ball is
    // counted before the next one is dropped.
    for (int i = 0; i < goal - 1; ++i) DropAndCount(*balls[size_t(i)]);
    EXPECT_FALSE(Dm().verdictGiven());
    DropAndCount(*balls[size_t(goal - 1)]);
    // Leaves the manager one frame to act on the count that has just reached the goal.
    game.Frames(1);
    EXPECT_TRUE(Dm().verdictGiven());
    EXPECT_TRUE(Goal().isBoxClosedTrigger);
    EXPECT_TRUE(Log::Contains("Drag Game Won"));
    // A ball after the verdict is counted and nothing else happens.
    DropAndCount(*balls[size_t(goal)]);
    // Longer than the two-second wait that loses a level, so a lose timer still running after the
    // win would show up in the log.
    game.Seconds(3);
    EXPECT_EQ(Log::Count("Drag Game Won"), 1);
    EXPECT_FALSE(Log::Contains("Drag Game Lost"));
    EXPECT_EQ(Goal().currentAmount, goal + 1);
}

// The goal's label hides the moment the goal is met; the celebration must not go with it.
TEST_F(DragScene, AWinThrowsConfettiOverTheBoxAndPlaysItsSound) {
    Start(0);
    auto& sound = Audio::UseNull();
    game.Seconds(0.6f);
    auto balls = Balls();
    for (int i = 0; i < game::GameManager::Instance()->levelGoal; ++i) DropAndCount(*balls[size_t(i)]);
    game.Frames(2);
    ASSERT_TRUE(Dm().verdictGiven());
    ParticleBurst* confetti = Goal().confetti.get();
    ASSERT_NE(confetti, nullptr);
    EXPECT_TRUE(confetti->gameObject().activeInHierarchy());
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_EQ(sound.CountPlays("ConfettiSound"), 1);
    EXPECT_FALSE(Log::Contains("is disabled; it cannot play"));
    EXPECT_FALSE(game.IsActive("GoalLabel 1"));
    // Over the box, on the screen.
    const Vector3 box = Goal().transform().position();
    const Vector3 onScreen = Camera::main()->WorldToScreenPoint(box);
    const Vector2 at = confetti->transform().anchoredPosition();
    EXPECT_NEAR(at.x, onScreen.x - Canvas::kWidth / 2, 1.0f);
    EXPECT_GT(at.y, onScreen.y - Canvas::kHeight / 2);
}

// Only the shown level's celebration is live; the hidden levels' stay hidden with them.
TEST_F(DragScene, OnlyTheShownLevelsConfettiIsActive) {
    Start(3);
    for (size_t i = 0; i < Dm().LevelObjects.size(); ++i)
        EXPECT_EQ(game.IsActive("Confetti " + std::to_string(i + 1)), i == 3) << "level " << i + 1;
}

TEST_F(DragScene, EnteringTheSceneResetsTheRewardedVideoSeenFlag) {
    Start(0);
    ASSERT_TRUE(TorvexMediation::CustomAdsScript::Instance);
    TorvexMediation::CustomAdsScript::Instance->RewardedVideoSeen();
    game.LoadScene(kDragScene);
    game.Frames(2);
    EXPECT_FALSE(TorvexMediation::CustomAdsScript::Instance->IsRewardedVideoSeen);
}

TEST_F(DragScene, TheGoalLosesWhenTwoSecondsPassWithoutAnotherBall) {
    Start(0);
    game.Seconds(0.6f);
    auto balls = Balls();
    DropAndCount(*balls[0]);
    // Just short of the two-second limit. After the second ball another 1.9 s pass, 3.8 s since
    // the first, so a verdict still open proves that the wait was restarted.
    game.Seconds(1.9f);
    EXPECT_FALSE(Dm().verdictGiven());
    DropAndCount(*balls[1]); // in time: the wait starts again
    game.Seconds(1.9f);
    EXPECT_FALSE(Dm().verdictGiven());
    // Brings the time since the second ball to 2.1 s, just over the limit.
    game.Seconds(0.2f);
    EXPECT_TRUE(Dm().verdictGiven());
    EXPECT_TRUE(Log::Contains("Drag Game Lost"));
    DropAndCount(*balls[2]); // too late
    game.Seconds(1);
    EXPECT_FALSE(Log::Contains("Drag Game Won"));
    EXPECT_TRUE(game.IsActive("LoseScreen"));
}

TEST_F(DragScene, ASinkSwallowsABallAndTheCameraStopsFollowingIt) {
    Start(7); // "Mind the hole"
    auto sinks = Level().GetComponentsInChildren<game::Destroyer>();
    ASSERT_FALSE(sinks.empty());
    Ball& b = *Balls()[0];
    ASSERT_TRUE(game::CameraController::Instance()->IsTracking(b.transform()));
    // This reference tests false once the object is destroyed, so it can still be asked when b
    // itself may no longer be used.
    Ref<GameObject> ball = b.gameObject();
    b.transform().SetPosition(sinks[0]->transform().position());
    game.Frames(3);
    // Checked before the wait for the destruction, because it still needs the ball's transform.
    EXPECT_FALSE(game::CameraController::Instance()->IsTracking(b.transform()));
    ASSERT_TRUE(game.RunUntil([&] { return !ball; }, 3));
}

TEST_F(DragScene, AWinPaysOneHundredThroughNextAndTheNextLevelFollows) {
    Start(0, 500);
    // The trial plays the level by itself; it gets a callback that advances the game by one frame,
    // and the length of that frame.
    const app::DragTrialResult r = app::RunDragLevelTrial(0, [&] { game.Frames(1); }, testing_support::TestGame::kFrame);
    ASSERT_TRUE(r.won);
    // The index moves on with the win itself, before the button pays. The reward is therefore held
    // as owed in the meantime, and the 600 on the screen is 500 plus a reward not yet in the
    // stored gold.
    EXPECT_EQ(Index(), 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("WinSolvedCorrectText") == "100"; }, 3));
    EXPECT_EQ(game.TextOf("WinTotalText"), "600");
    EXPECT_EQ(Gold(), 500); // paid by the button, owed until then
    EXPECT_EQ(game::OwedReward::Owed("drag"), 100);
    game.Click("BtnWinNext");
    game.Frames(3);
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(game::OwedReward::Owed("drag"), 0);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 02");
    EXPECT_EQ(Dm().LevelObjectInUse.get(), Dm().LevelObjects[1].get());
}

TEST_F(DragScene, ALossReplaysTheSameLevel) {
    Start(2, 500);
    game.Seconds(0.6f);
    // One counted ball starts the two-second wait, and with no second ball the level is lost
    // inside the 3 s allowed below.
    DropAndCount(*Balls()[0]);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("LoseScreen"); }, 3));
    EXPECT_EQ(Index(), 2);
    game.Seconds(1);
    EXPECT_EQ(game.TextOf("LoseTotalText"), "500");
    game.Click("BtnLoseNext");
    game.Frames(3);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 03");
    EXPECT_EQ(Gold(), 500);
}

TEST_F(DragScene, HomeFromThePauseScreenLeavesForTheMenu) {
    Start(0);
    // Set on purpose, so that going home has to end in the menu even when the flag asks for a
    // level to start.
    game::GameplayManager::ShouldStartGameplay = true;
    game.Click("PauseBtn");
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("PauseScreen"));
    game.Click("PauseScreenHomeBtn");
    game.Frames(3);
    // The game scene opens on its menu, not straight into a main-mode level.
    EXPECT_EQ(World::Get().activeSceneIndex(), kGameArea);
    ASSERT_TRUE(game::GameplayManager::instance);
    EXPECT_FALSE(game::GameplayManager::instance->GameInProgress);
}

TEST_F(DragScene, EachEndingOfALevelSendsItsProgressionEvents) {
    struct Ending {
        const char* name;
        std::function<void()> play;
        // The exact events in order, so an extra or repeated one fails as well as a missing one.
        std::vector<std::string> sent;
    };
    const Ending endings[] = {
        {"won",
         [this] {
             game.Seconds(0.6f);
             auto balls = Balls();
             for (int i = 0; i < game::GameManager::Instance()->levelGoal; ++i) DropAndCount(*balls[size_t(i)]);
             ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("BtnWinNext"); }, 10));
             // The extra time gives a late duplicate event a chance to be sent before the list is
             // read.
             game.Seconds(2);
         },
         {"Start Start_Level_3_drag", "Complete Win_Level_3_drag"}},
        {"lost",
         [this] {
             game.Seconds(0.6f);
             DropAndCount(*Balls()[0]);
             ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("LoseScreen"); }, 4));
             game.Seconds(2);
         },
         {"Start Start_Level_3_drag", "Fail Lose_Level_3_drag"}},
        {"left for home",
         [this] {
             game.Click("PauseBtn");
             game.Frames(2);
             game.Click("PauseScreenHomeBtn");
             game.Frames(3);
         },
         {"Start Start_Level_3_drag"}},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        // The list of sent events keeps growing over the three endings, so just the part after
        // this mark is compared. The mark is taken before Start because loading the level already
        // sends the start event.
        const std::size_t before = testing_support::ProgressionSent().size();
        // Stores index 2 again for each ending; without that, the win would leave the following
        // endings on the next level with other event names.
        Start(2);
        e.play();
        const auto all = testing_support::ProgressionSent();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()), e.sent);
    }
}

TEST_F(DragScene, RestartCostsCoinsAndNeedsThem) {
    Start(0, 60);
    game.Click("PauseBtn");
    game.Frames(2);
    game.Click("PauseScreenRestartBtn");
    game.Frames(3);
    // 60 coins less the price of 50 leave 10, which is below the price of a second restart.
    EXPECT_EQ(Gold(), 10);
    // Too poor for another: the button is off.
    game.Click("PauseBtn");
    game.Frames(2);
    EXPECT_FALSE(game.Object("PauseScreenRestartBtn").GetComponent<Button>()->interactable);
}

TEST_F(DragScene, AClaimWithMultiplierPaysTheMultipliedRewardWhenTheVideoPays) {
    Start(0, 500);
    ASSERT_TRUE(app::RunDragLevelTrial(0, [&] { game.Frames(1); }, testing_support::TestGame::kFrame).won);
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("WinSolvedCorrectText") == "100"; }, 3));
    game.Click("BtnWinClaimNext");
    game.Frames(1);
    // Fixes the multiplier so that the sum is known: 500 + 2 * 100 = 700.
    Dm().rewardsScrollerScript->MultiValue = 2;
    ASSERT_TRUE(TorvexMediation::CustomAdsScript::Instance);
    // What a network calls when the viewer watched to the end.
    TorvexMediation::CustomAdsScript::Instance->RewardFunction("admob");
    game.Frames(2);
    EXPECT_EQ(Gold(), 700);
    EXPECT_EQ(game::OwedReward::Owed("drag"), 0);
    EXPECT_EQ(game.TextOf("WinTotalText"), "700");
    // The next button cannot pay the same win again while the screen waits to reload.
    EXPECT_FALSE(Dm().BtnWinNext->interactable);
}

TEST_F(DragScene, ABadLevelFileIsSkippedAndTheSceneStillPlays) {
    namespace fs = std::filesystem;
    // Kept so that the content root can be put back after the load.
    const fs::path real = Resources::ContentRoot();
    // The process id keeps test processes running at the same time out of each other's folder;
    // remove_all then clears what an earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("linkmoji_drag_scene_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "drag_levels");
    // Everything but the level folder is linked. That folder has to be a real one, since writing
    // the bad file through a link would put it into the real content.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "drag_levels") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::copy_file(real / "drag_levels" / "01_first_dig.json", root / "drag_levels" / "01_first_dig.json");
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before the scene reads it.
    std::ofstream(root / "drag_levels" / "02_bad.json")
        << R"({ "name": "Sunk", "regions": [ { "y": 0 } ], "balls": [ { "count": 3, "position": [0, 0] } ],
               "goal": [0, -3], "route": [[0, 2], [0, -2]] })";
    Resources::SetContentRoot(root);
    {
        // Expects an error naming both the file and the level. The braces limit this to the load,
        // so later errors are not covered by it.
        testing_support::ExpectedError skipped("drag_levels/02_bad.json\" at level \"Sunk\"");
        Start(1);
    }
    // Restored before the ASSERT below, which could otherwise leave the test early with the root
    // still pointing at a deleted folder.
    Resources::SetContentRoot(real);
    fs::remove_all(root);
    ASSERT_EQ(Dm().LevelObjects.size(), 1u);
    // With one level left, index 1 is already past the end: the number goes on to 2 and the first
    // level is played again.
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 02");
    EXPECT_TRUE(Level().activeInHierarchy());
}

// The sand is dug by a drawn line only: a keyboard player on a later level, where no introduction
// says so, is told at the first key and at each key after it; the note goes again, the arrows still
// reach the pause button, and a player who only touches never sees it.
TEST_F(DragScene, AKeyOnALaterLevelSaysTheSandIsDugWithAPointer) {
    Start(3);
    ASSERT_FALSE(game.IsActive("TutorialObject"));
    game.Seconds(1);
    EXPECT_FALSE(game.IsActive("PointerOnlyNote")) << "not before a key";
    game.Key(KeyCode::Return);
    game.Frames(1);
    ASSERT_TRUE(game.IsActive("PointerOnlyNote"));
    EXPECT_EQ(game.TextOf("PointerOnlyNoteText"), "Played with a mouse or a finger, not the keys");
    game.Seconds(3.2f);
    EXPECT_FALSE(game.IsActive("PointerOnlyNote")) << "the note goes after a while";
    game.Key(KeyCode::Space);
    game.Frames(1);
    EXPECT_TRUE(game.IsActive("PointerOnlyNote")) << "and comes back at the next key";
    for (int i = 0; i < 4 && !(FocusNavigator::focused() && FocusNavigator::focused()->name == "PauseBtn"); ++i)
        game.Key(KeyCode::Up);
    ASSERT_NE(FocusNavigator::focused(), nullptr);
    EXPECT_EQ(FocusNavigator::focused()->name, "PauseBtn") << "the arrows take the focus on to the buttons";

    // A finger on the sand hides the focus; its carving shows no note.
    game.Seconds(3.2f);
    game.Drag("InputButton", "PauseBtn", 4);
    game.Seconds(0.5f);
    EXPECT_FALSE(game.IsActive("PointerOnlyNote"));
}

} // namespace
