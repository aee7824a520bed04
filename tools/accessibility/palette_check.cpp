/*
 * Compares colours pairwise by ΔE2000 after simulating how each looks under normal vision and
 * three dichromacies. Check and SmallestDifference both measure through Difference: the first
 * turns pairs below the vision's minimum into report lines, the second reduces one vision's pairs
 * to the least value. Nothing is kept between calls.
 */
#include "palette_check.hpp"

#include <cstdio>
#include <limits>

namespace accessibility {
namespace {

constexpr ColourMetrics::Vision kVisions[] = {ColourMetrics::Vision::Normal, ColourMetrics::Vision::Protanopia,
                                              ColourMetrics::Vision::Deuteranopia,
                                              ColourMetrics::Vision::Tritanopia};

double Difference(const Rgb& a, const Rgb& b, ColourMetrics::Vision v) {
    return ColourMetrics::DeltaE2000(ColourMetrics::Simulate(a, v), ColourMetrics::Simulate(b, v));
}

} // namespace

std::vector<std::string> PaletteCheck::Check(const std::string& palette, const std::vector<Entry>& colours) {
    std::vector<std::string> out;
    for (ColourMetrics::Vision v : kVisions) {
        const double minimum = v == ColourMetrics::Vision::Normal ? kNormalMinimum : kDichromacyMinimum;
        // Starting k after i visits each pair once and no colour against itself: three colours
        // give three pairs per vision.
        for (size_t i = 0; i < colours.size(); ++i)
            for (size_t k = i + 1; k < colours.size(); ++k) {
                const double d = Difference(colours[i].colour, colours[k].colour, v);
                // A pair exactly at the minimum passes; the test uses the unrounded value.
                if (d >= minimum) continue;
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.1f (needs %.0f)", d, minimum);
                out.push_back(palette + ": " + colours[i].name + " and " + colours[k].name + " differ by " + buf +
                              " under " + ColourMetrics::Name(v));
            }
    }
    return out;
}

double PaletteCheck::SmallestDifference(const std::vector<Entry>& colours, ColourMetrics::Vision vision) {
    // Fewer than two colours leave this infinity, so a comparison with a minimum passes.
    double least = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t k = i + 1; k < colours.size(); ++k)
            least = std::min(least, Difference(colours[i].colour, colours[k].colour, vision));
    return least;
}

} // namespace accessibility
