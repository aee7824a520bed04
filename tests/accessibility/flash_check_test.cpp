/*
 * Checks that FlashCheck tells harmful flashing from permitted flicker. A helper paints synthetic
 * RGBA frames, feeds them in order and returns the worst area found. The tests compare that area
 * with the limit, changing rate, size or brightness one at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "flash_check.hpp"

namespace {
using accessibility::FlashCheck;

// A small screen whose top `rows` rows turn white and black `hz` times a second (60 frames a
// second, one second and a half), the rest mid grey.
double WorstArea(double hz, int rows, std::uint8_t dark = 0, std::uint8_t light = 255) {
    constexpr int kW = 400, kH = 400, kFps = 60;
    FlashCheck check(kW, kH, 1.0 / kFps);
    std::vector<std::uint8_t> frame(size_t(kW) * kH * 4);
    for (int f = 0; f < kFps * 3 / 2; ++f) {
        // Each second holds `hz` * 2 half cycles, starting dark. At 5 a second the value is f / 6,
        // so the band turns over every 6 frames.
        const bool on = int(f * hz * 2 / kFps) % 2 == 1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::uint8_t* p = &frame[(size_t(y) * kW + size_t(x)) * 4];
                const std::uint8_t v = y < rows ? (on ? light : dark) : 128;
                p[0] = p[1] = p[2] = v;
                p[3] = 255;
            }
        check.AddFrame(frame.data(), kW * 4);
    }
    return check.WorstArea();
}

TEST(FlashCheck, FailsALargeAreaFlashingFiveTimesASecond) {
    EXPECT_GT(WorstArea(5, 400), FlashCheck::kAreaLimit);
}

TEST(FlashCheck, PassesWhatTheRuleAllows) {
    EXPECT_LE(WorstArea(2.5, 400), FlashCheck::kAreaLimit) << "three flashes a second at most are allowed";
    // 200 rows of 400 pixels are 80000, under 341 x 256 = 87296.
    EXPECT_LE(WorstArea(5, 200), FlashCheck::kAreaLimit) << "an area below 341 x 256 may flash";
    EXPECT_LE(WorstArea(5, 400, 232, 255), FlashCheck::kAreaLimit) << "the darker side above 0.8 is no flash";
    EXPECT_LE(WorstArea(5, 400, 128, 135), FlashCheck::kAreaLimit) << "a change below a tenth is no flash";
}

} // namespace
