#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "app/scene_dump.hpp"
#include "screen_check.hpp"
#include "support/test_game.hpp"

namespace accessibility_tests {

/// Every readability and target rule over the frame on the screen now, one line per fault,
/// each naming the screen.
inline std::vector<std::string> Faults(testing_support::TestGame& game, const std::string& screen) {
    game.Frames(1);
    const accessibility::ScreenCheck check(nlohmann::json::parse(app::DumpScene()));
    auto shot = game.Picture();
    if (!shot) return {screen + ": no picture"};
    const accessibility::Picture picture{static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch};
    std::vector<std::string> out;
    for (const auto& f : check.All(&picture)) out.push_back(screen + ": " + f);
    return out;
}

inline std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& line : v) s += "\n  " + line;
    return s;
}

/// The faults of every screen a test looks at, reported together at its end.
struct ScreenLog {
    std::vector<std::string> faults;
    void Look(testing_support::TestGame& game, const std::string& screen) {
        for (auto& f : Faults(game, screen)) faults.push_back(std::move(f));
    }
};

} // namespace accessibility_tests
