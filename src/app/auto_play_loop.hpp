#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace app {

/// Plays an auto-player frame by frame until it is done, `cap` frames have run or `keepGoing`
/// says stop, printing its report lines as they come, then runs 30 more frames so its last press
/// takes effect. Returns the frames played (the 30 not counted).
template <class Player>
long long PlayFrames(Player& player, long long cap, const std::function<void()>& stepFrame,
                     const std::function<bool()>& keepGoing) {
    long long frames = 0;
    while (!player.done() && frames < cap && keepGoing()) {
        player.Tick();
        stepFrame();
        ++frames;
        for (const std::string& line : player.TakeReport()) std::printf("%s\n", line.c_str());
    }
    for (int i = 0; i < 30; ++i) stepFrame();
    return frames;
}

} // namespace app
