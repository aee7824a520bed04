#pragma once
#include <array>

namespace accessibility {

/// An sRGB colour, each channel 0..1 (not linearised).
using Rgb = std::array<double, 3>;
/// A CIELAB colour: L*, a*, b*.
struct LabColour {
    double L = 0, a = 0, b = 0;
};

/// The colour science the checks stand on: WCAG 2.x relative luminance and contrast, CIELAB
/// (D65) with the CIEDE2000 difference, and Machado et al. (2009) simulation of dichromacy.
class ColourMetrics {
public:
    enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

    /// WCAG 2.x relative luminance, 0 (black) .. 1 (white).
    static double RelativeLuminance(const Rgb& c);
    /// WCAG 2.x contrast ratio, 1 .. 21, whichever colour is lighter.
    static double ContrastRatio(const Rgb& a, const Rgb& b);
    /// CIELAB L*, a*, b* of an sRGB colour under D65.
    static LabColour Lab(const Rgb& c);
    /// CIEDE2000 colour difference of two CIELAB colours.
    static double DeltaE2000(const LabColour& lab1, const LabColour& lab2);
    /// The same of two sRGB colours.
    static double DeltaE2000(const Rgb& a, const Rgb& b) { return DeltaE2000(Lab(a), Lab(b)); }
    /// How an eye with the given dichromacy (severity 1) sees the colour, back in sRGB.
    static Rgb Simulate(const Rgb& c, Vision vision);
    static const char* Name(Vision vision);
    /// "#RRGGBB" or "#RRGGBBAA" to a colour (alpha dropped); false when it is no such text.
    static bool FromHex(const char* hex, Rgb& out);
};

} // namespace accessibility
