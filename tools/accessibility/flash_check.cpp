#include "flash_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "colour_metrics.hpp"

namespace accessibility {

FlashCheck::FlashCheck(int width, int height, double secondsPerFrame)
    : m_columns(width / kBlock), m_rows(height / kBlock), m_step(secondsPerFrame),
      m_blocks(size_t(m_columns) * size_t(m_rows)) {}

void FlashCheck::AddFrame(const std::uint8_t* rgba, int pitch) {
    // sRGB to luminance through a table: the same 256 values, millions of times.
    static const auto lum = [] {
        std::vector<double> t(256);
        for (int i = 0; i < 256; ++i) t[size_t(i)] = ColourMetrics::RelativeLuminance({i / 255.0, 0, 0}) / 0.2126;
        return t;
    }();
    int flashing = 0;
    for (int by = 0; by < m_rows; ++by)
        for (int bx = 0; bx < m_columns; ++bx) {
            double sum = 0;
            for (int y = 0; y < kBlock; ++y) {
                const std::uint8_t* p = rgba + size_t(by * kBlock + y) * size_t(pitch) + size_t(bx * kBlock) * 4;
                for (int x = 0; x < kBlock; ++x, p += 4)
                    sum += 0.2126 * lum[p[0]] + 0.7152 * lum[p[1]] + 0.0722 * lum[p[2]];
            }
            const double l = sum / (kBlock * kBlock);
            Block& b = m_blocks[size_t(by) * size_t(m_columns) + size_t(bx)];
            if (b.extreme < 0) {
                b.extreme = l;
                continue;
            }
            // A change in the way the luminance already runs only carries its end further; one the
            // other way, of 0.1 or more with the darker side below 0.8, is an opposing change.
            const double d = l - b.extreme;
            if ((b.direction > 0 && d > 0) || (b.direction < 0 && d < 0)) {
                b.extreme = l;
            } else if (std::abs(d) >= 0.1 && std::min(l, b.extreme) < 0.8) {
                b.direction = d > 0 ? 1 : -1;
                b.extreme = l;
                b.changes.push_back(m_time);
            }
            while (!b.changes.empty() && b.changes.front() <= m_time - 1.0 + 1e-9) b.changes.erase(b.changes.begin());
            // More than three flashes: more than six opposing changes within the second.
            if (int(b.changes.size()) > 2 * kMostFlashesASecond) ++flashing;
        }
    const double area = double(flashing) * kBlock * kBlock;
    if (area > m_worstArea) m_worstArea = area, m_worstTime = m_time;
    m_time += m_step;
}

std::string FlashCheck::Summary() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "largest area flashing more than %d times a second: %.0f px (limit %.0f)%s",
                  kMostFlashesASecond, m_worstArea, kAreaLimit, Passes() ? "" : " at this time in s:");
    std::string s = buf;
    if (!Passes()) {
        std::snprintf(buf, sizeof buf, " %.2f", m_worstTime);
        s += buf;
    }
    return s;
}

} // namespace accessibility
