#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/replay.hpp"
#include "engine/core/game_object.hpp"
#include "puzzle/board_cursor.hpp"
#include "support/test_game.hpp"

namespace scenario {

/// A keyboard player on a board: key lines played through the program's replay player, and the
/// arrows pressed towards what the player wants, looking at where the cursor is.
class BoardKeys {
public:
    explicit BoardKeys(testing_support::TestGame& game) : m_game(game) {}

    /// Plays replay lines ("key right", "frames 2", ...) on the running game.
    void Play(const std::string& lines) {
        auto parsed = app::ParseReplay(lines, "keys.replay");
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ReplayStep>>(parsed)) << std::get<std::string>(parsed);
        app::ReplayHost host;
        host.stepFrame = [this] { m_game.Frames(1); };
        host.frameSeconds = [] { return testing_support::TestGame::kFrame; };
        auto error = app::PlayReplay(std::get<std::vector<app::ReplayStep>>(parsed), host, "keys.replay");
        EXPECT_FALSE(error.has_value()) << error.value_or("");
    }
    /// One key and the frames after it (a tap lasts into the next frame).
    void Key(const std::string& name, int frames = 2) { Play("key " + name + "\nframes " + std::to_string(frames) + "\n"); }

    /// The first key after a pointer press (or none) only shows where the focus is.
    void Wake(game::BoardCursor& cursor) {
        if (!cursor.showsFocus()) Key("right", 1);
    }
    /// Arrows towards `target` until the cursor is on it; false if it cannot get there.
    bool To(game::BoardCursor& cursor, const engine::GameObject& target) {
        Wake(cursor);
        for (int step = 0; step < 40; ++step) {
            engine::GameObject* at = cursor.Current();
            if (!at) return false;
            if (at == &target) return true;
            const engine::Vector2 d = game::BoardCursor::CentreOf(target) - game::BoardCursor::CentreOf(*at);
            const bool vertical = std::fabs(d.y) > 1 && (std::fabs(d.y) >= std::fabs(d.x) || m_stuck);
            Key(vertical ? (d.y > 0 ? "up" : "down") : (d.x > 0 ? "right" : "left"), 1);
            m_stuck = cursor.Current() == at && !m_stuck;
        }
        return cursor.Current() == &target;
    }
    /// The cursor to `target`, then Enter.
    void Pick(game::BoardCursor& cursor, const engine::GameObject& target) {
        ASSERT_TRUE(To(cursor, target)) << "the cursor reaches " << target.Path();
        Wake(cursor);
        Key("enter");
    }

private:
    testing_support::TestGame& m_game;
    bool m_stuck = false;
};

/// The cursor on a board's holder object.
inline game::BoardCursor& CursorOf(engine::GameObject& holder) {
    auto* c = holder.GetComponent<game::BoardCursor>();
    EXPECT_NE(c, nullptr) << holder.Path() << " has a keyboard cursor";
    return *c;
}

/// Whether every item can be reached from the first by the arrows.
inline bool EveryItemReachable(const std::vector<engine::GameObject*>& items) {
    if (items.empty()) return false;
    std::vector<engine::GameObject*> seen{items.front()};
    for (size_t k = 0; k < seen.size(); ++k)
        for (engine::Vector2 dir : {engine::Vector2{0, 1}, engine::Vector2{0, -1}, engine::Vector2{1, 0}, engine::Vector2{-1, 0}})
            if (engine::GameObject* next =
                    game::BoardCursor::Nearest(items, game::BoardCursor::CentreOf(*seen[k]), dir, seen[k]);
                next && std::find(seen.begin(), seen.end(), next) == seen.end())
                seen.push_back(next);
    return seen.size() == items.size();
}

} // namespace scenario
