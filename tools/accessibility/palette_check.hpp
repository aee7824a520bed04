#pragma once
#include <string>
#include <vector>

#include "colour_metrics.hpp"

namespace accessibility {

/// Whether the colours a player must tell apart on one screen are far enough apart: at least
/// ΔE2000 20 between any two in normal vision and 10 under each simulated dichromacy.
class PaletteCheck {
public:
    struct Entry {
        std::string name;
        Rgb colour;
    };
    static constexpr double kNormalMinimum = 20;
    static constexpr double kDichromacyMinimum = 10;

    /// Every pair too close, as "<palette>: <a> and <b> differ by <ΔE> under <vision>"; empty
    /// when the palette passes.
    static std::vector<std::string> Check(const std::string& palette, const std::vector<Entry>& colours);
    /// The smallest difference of any two colours under the vision.
    static double SmallestDifference(const std::vector<Entry>& colours, ColourMetrics::Vision vision);
};

} // namespace accessibility
