#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/challange_data_info.hpp"
#include "challenge/challange_gameplay_manager.hpp"
#include "challenge/challange_touch_input_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "platform/analytics_delivery.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "support/test_game.hpp"

namespace scenario {

/// The game scene of a returning player, with the moves a player makes on the challenge lists
/// and boards.
class ChallengeScene : public ::testing::Test {
protected:
    static constexpr int kGameArea = 1;
    testing_support::TestGame game;

    void SetUp() override { ResetFlags(); }
    void TearDown() override { ResetFlags(); }
    static void ResetFlags() {
        game::GameplayManager::ShouldStartGameplay = false;
        game::ChallangeGameplayManager::ShouldStartGameplay = false;
        game::ChallangeGameplayManager::ActiveChallange = nullptr;
        game::ChallangeGameplayManager::ActiveLevelNumber = -1;
    }

    /// A fresh launch of a player on main-mode `level` with `gold` coins; the scene shows the
    /// menu, or starts the level at once with `inLevel`.
    void Launch(int level, int gold, bool inLevel = false) {
        engine::World::Reset();
        ResetFlags();
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("_Level", level);
        engine::PlayerPrefs::SetInt("Gold_", gold);
        engine::PlayerPrefs::SetInt("Hint_", 5);
        engine::PlayerPrefs::SetInt("AutoSolver_", 5);
        game::GameplayManager::ShouldStartGameplay = inLevel;
        game.LoadScene(kGameArea);
        game.Frames(2);
    }
    /// Loads the game scene again, back on the menu.
    void Reload() {
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Frames(2);
    }

    game::ChallangeGameplayManager& Cgm() { return *game::ChallangeGameplayManager::instance; }
    game::ChallangeTouchInputManager& Hand() { return *game::ChallangeTouchInputManager::instance; }
    int Gold() { return engine::PlayerPrefs::GetInt("Gold_"); }
    int Level() { return engine::PlayerPrefs::GetInt("_Level"); }

    engine::GameObject* List(bool inGame) {
        return (inGame ? Cgm().ChallangeBtnInGameSpwanParent : Cgm().ChallangeBtnSpwanParent).get();
    }
    int Cards(bool inGame = false) { return List(inGame) ? List(inGame)->transform().childCount() : 0; }
    game::ChallangeDataInfo& Card(int i, bool inGame = false) {
        return *List(inGame)->transform().children()[size_t(i)]->gameObject().GetComponent<game::ChallangeDataInfo>();
    }
    void OpenList(bool inGame = false) {
        game.Click(inGame ? "BtnInGameChallangeList" : "BtnChallangeList");
        game.Frames(1);
    }
    /// Drags the open list up until card `i` is well inside it, as a player scrolls.
    void ScrollTo(int i, bool inGame = false) {
        engine::GameObject& viewport = List(inGame)->transform().parent()->gameObject();
        const engine::Vector2 centre = game.CentreOf(viewport.Path());
        const float bottom = centre.y - viewport.transform().sizeDelta.y / 2 + 160;
        for (int tries = 0; tries < 20 && game.CentreOf(Card(i, inGame).gameObject().Path()).y < bottom; ++tries) {
            game.PressAt(centre);
            for (int k = 1; k <= 6; ++k) game.MoveTo(centre + engine::Vector2{0, 50.0f * float(k)});
            game.ReleaseAt(centre + engine::Vector2{0, 300});
            game.Frames(1);
        }
    }
    void PressPlay(int i, bool inGame = false) {
        ScrollTo(i, inGame);
        game.Click(Card(i, inGame).myUnlockedBtn->gameObject().Path());
        game.Frames(1);
    }
    void PressUnlock(int i, bool inGame = false) {
        ScrollTo(i, inGame);
        game.Click(Card(i, inGame).myLockedBtn->gameObject().Path());
        game.Frames(1);
    }

    /// How many progression events of this name the analytics services have been handed.
    static int Progressions(const std::string& name) {
        while (platform::AnalyticsDelivery::PendingCount() > 0) platform::AnalyticsDelivery::Flush();
        int n = 0;
        for (const auto& e : platform::AnalyticsDelivery::DeliveredThisRun())
            if (e.value("event", "") == "progression" && e["fields"].value("progression01", "") == name) ++n;
        return n;
    }
    static bool Progressed(const std::string& name) { return Progressions(name) > 0; }

    // The board.
    int Columns() { return Cgm().ChallangeInUse->Chains(); }
    game::EmojiButton5ConnectData& Button(int row, int column) { return *Cgm().Rows()[size_t(row)]->Button(column); }
    /// Chain `id`'s buttons, column by column.
    std::vector<game::EmojiButton5ConnectData*> Chain(int id) {
        std::vector<game::EmojiButton5ConnectData*> out;
        for (int c = 0; c < Columns(); ++c)
            for (int r = 0; r < Cgm().NumberOfPairsSpwaned; ++r)
                if (Button(r, c).myId == id) out.push_back(&Button(r, c));
        return out;
    }
    engine::Vector2 At(game::EmojiButton5ConnectData& b) { return *engine::EventSystem::ScreenPointOf(b.gameObject()); }
    /// One drag through `path`, left to right or back: out of each button into the gap between
    /// the columns, along the gap to the next button's row, then onto it; it enters no other button.
    void Draw(const std::vector<game::EmojiButton5ConnectData*>& path, int framesOnEach = 3) {
        engine::Vector2 p = At(*path[0]);
        game.PressAt(p);
        for (size_t k = 1; k < path.size(); ++k) {
            engine::Vector2 q = At(*path[k]);
            const float gapX = (p.x + q.x) / 2;
            game.MoveTo({gapX, p.y});
            game.MoveTo({gapX, q.y});
            for (int f = 0; f < framesOnEach; ++f) game.MoveTo(q);
            p = q;
        }
        game.ReleaseAt(p);
        game.Frames(1);
    }
    void Tap(game::EmojiButton5ConnectData& b) {
        game.ClickAt(At(b));
        game.Frames(1);
    }
    void WinBoard() {
        for (int id = 0; id < Cgm().NumberOfPairsSpwaned; ++id) Draw(Chain(id));
    }
    bool WaitFor(const std::string& object, float seconds = 5) {
        return game.RunUntil([&] { return game.IsActive(object); }, seconds);
    }
    /// From the menu of a player on `level` with `gold` coins, plays challenge `i` (0-based).
    void StartFromMenu(int i, int level = 200, int gold = 10000) {
        Launch(level, gold);
        OpenList();
        PressPlay(i);
    }
};

} // namespace scenario
