#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace accessibility {

/// Counts flashes over a recording, frame by frame, by WCAG 2.3.1's general flash rule: a flash
/// is a pair of opposing changes in relative luminance of at least 0.1 where the darker side is
/// below 0.80; the recording fails when, within any one second, an area larger than 341 x 256
/// logical px flashes more than three times.
class FlashCheck {
public:
    static constexpr double kAreaLimit = 341.0 * 256.0;
    static constexpr int kMostFlashesASecond = 3;

    /// `width` x `height` logical px frames, `secondsPerFrame` apart.
    FlashCheck(int width, int height, double secondsPerFrame);
    /// One frame, RGBA8 rows top-down of `pitch` bytes, the size given to the constructor.
    void AddFrame(const std::uint8_t* rgba, int pitch);
    /// The largest area (logical px) that flashed more than three times within one second.
    double WorstArea() const { return m_worstArea; }
    /// When that area was reached, seconds from the first frame.
    double WorstTime() const { return m_worstTime; }
    bool Passes() const { return m_worstArea <= kAreaLimit; }
    /// One line for a report: the worst area, when, and whether it passes.
    std::string Summary() const;

private:
    // Luminance is taken per block of pixels: a flash over 87,000 pixels is no finer than that.
    static constexpr int kBlock = 4;
    struct Block {
        double extreme = -1; ///< the luminance the last change ended at (or the first seen)
        int direction = 0;   ///< +1 rising, -1 falling, 0 before the first change
        std::vector<double> changes; ///< when each opposing change happened, the last second's
    };
    int m_columns, m_rows;
    double m_step, m_time = 0;
    std::vector<Block> m_blocks;
    double m_worstArea = 0, m_worstTime = 0;
};

} // namespace accessibility
