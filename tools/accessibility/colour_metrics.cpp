/*
 * Computes luminance, contrast, CIELAB values, colour differences and simulated colour blindness
 * from sRGB input. Luminance, Lab and the simulation all undo the sRGB curve first, because their
 * weights and matrices apply to linear light; only the simulation encodes its result again. The
 * difference formula takes Lab colours, so sRGB colours pass through Lab before it. No function
 * keeps state, so calls can come in any order.
 */
#include "colour_metrics.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace accessibility {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
// about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The clamp is needed because a simulated colour can leave the sRGB range: pure red through
// kTritan gives 1.256 in red and -0.078 in green.
double Encoded(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// Machado, Oliveira and Fernandes (2009), severity 1.0, applied to linear RGB.
constexpr double kProtan[3][3] = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr double kDeutan[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr double kTritan[3][3] = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

double Deg(double rad) { return rad * 180 / kPi; }
double Rad(double deg) { return deg * kPi / 180; }

} // namespace

double ColourMetrics::RelativeLuminance(const Rgb& c) {
    return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}

double ColourMetrics::ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 on both sides keeps the division finite for black: white on black gives 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

LabColour ColourMetrics::Lab(const Rgb& c) {
    const double r = Linear(c[0]), g = Linear(c[1]), b = Linear(c[2]);
    // Dividing by the D65 white point makes white come out as 1 on each axis, and so as L 100 with
    // a and b near 0. Y needs no divisor because its weights already add up to 1.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The straight part avoids the cube root's steep slope near zero and meets it at the
    // threshold, where both give 6/29. Black gives 16/116, which makes L exactly 0.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double ColourMetrics::DeltaE2000(const LabColour& lab1, const LabColour& lab2) {
    const double p[3] = {lab1.L, lab1.a, lab1.b}, q[3] = {lab2.L, lab2.a, lab2.b};
    const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
    const double cm = (c1 + c2) / 2, cm7 = std::pow(cm, 7);
    // Stretches the a axis for colours near grey: the factor is 0.5 at zero chroma and fades
    // towards 0 as chroma grows.
    const double g = 0.5 * (1 - std::sqrt(cm7 / (cm7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
    const double C1 = std::hypot(a1, p[2]), C2 = std::hypot(a2, q[2]);
    auto hue = [](double b, double a) {
        // Grey has no hue; 0 stands in for it, and the mean hue below relies on that.
        if (a == 0 && b == 0) return 0.0;
        const double h = Deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p[2], a1), h2 = hue(q[2], a2);
    const double dL = q[0] - p[0], dC = C2 - C1;
    double dh = 0;
    // Takes the short way round the hue circle: from 350 to 10 the raw -340 becomes +20. With a
    // grey on either side the hue difference stays 0.
    if (C1 * C2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(Rad(dh / 2));
    const double Lm = (p[0] + q[0]) / 2, Cm = (C1 + C2) / 2;
    // If one colour is grey its hue is 0, so the plain sum is the other's hue. Otherwise the mean
    // lies on the shorter arc: 350 and 10 give (360 - 360) / 2 = 0, not 180.
    double hm = h1 + h2;
    if (C1 * C2 != 0) {
        if (std::abs(h1 - h2) <= 180) hm = (h1 + h2) / 2;
        else hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Rad(hm - 30)) + 0.24 * std::cos(Rad(2 * hm)) +
                     0.32 * std::cos(Rad(3 * hm + 6)) - 0.20 * std::cos(Rad(4 * hm - 63));
    // Peaks at 30 degrees for a mean hue of 275, in the blues, and there makes rt below -sin(60)
    // times rc; away from that hue the cross term vanishes.
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double Cm7 = std::pow(Cm, 7);
    const double rc = 2 * std::sqrt(Cm7 / (Cm7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(Lm - 50, 2) / std::sqrt(20 + std::pow(Lm - 50, 2));
    const double sc = 1 + 0.045 * Cm, sh = 1 + 0.015 * Cm * t;
    const double rt = -std::sin(Rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

Rgb ColourMetrics::Simulate(const Rgb& c, Vision vision) {
    const double(*m)[3] = vision == Vision::Protanopia     ? kProtan
                          : vision == Vision::Deuteranopia ? kDeutan
                          : vision == Vision::Tritanopia   ? kTritan
                                                           : nullptr;
    // Normal vision has no matrix and returns the input untouched, without a round trip through
    // the curve.
    if (!m) return c;
    const double l[3] = {Linear(c[0]), Linear(c[1]), Linear(c[2])};
    Rgb out;
    for (int i = 0; i < 3; ++i) out[size_t(i)] = Encoded(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return out;
}

const char* ColourMetrics::Name(Vision vision) {
    switch (vision) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    default: return "normal vision";
    }
}

bool ColourMetrics::FromHex(const char* hex, Rgb& out) {
    if (!hex || hex[0] != '#') return false;
    const size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return false;
    // Every digit is checked, alpha included, because strtol would quietly accept a partly valid
    // pair. Nothing is written to out before this passes, so a false result leaves it as it was.
    // The cast matters because isxdigit is undefined for negative char values.
    for (size_t i = 1; i <= n; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return false;
    for (size_t i = 0; i < 3; ++i) {
        // For "#FF8000" the pairs give 1, 128 / 255 = 0.502 and 0.
        const char pair[3] = {hex[1 + 2 * i], hex[2 + 2 * i], 0};
        out[i] = double(std::strtol(pair, nullptr, 16)) / 255;
    }
    return true;
}

} // namespace accessibility
