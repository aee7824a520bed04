/*
 * Checks one frame's scene dump, and optionally its screenshot, for text that is hard to read and
 * buttons that are hard to hit. ShownTexts and Targets filter the dump's objects into lists of
 * boxes; the text rules work on the first, the button rules on the second, and a breach becomes
 * one line of text. Contrast alone reads pixels, handing each shown text's box to ContrastIn. The
 * rules are const and share only the dump, so they can run in any order, and All joins their
 * results.
 */
#include "screen_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

namespace accessibility {
namespace {

// The array holds x, y, width, height; at() throws on a short one rather than yielding a zero box.
ScreenCheck::Box BoxOf(const nlohmann::json& a) {
    return {a.at(0).get<double>(), a.at(1).get<double>(), a.at(2).get<double>(), a.at(3).get<double>()};
}

// Sharing more than an edge: half a pixel of slack, as the game's own hit-area rule has.
bool Overlap(const ScreenCheck::Box& a, const ScreenCheck::Box& b) {
    constexpr double kSlack = 0.5;
    // The smaller right edge minus the larger left edge is the shared width, negative when there
    // is a gap. Spans 0 to 100 and 99.5 to 200 share 0.5, which is not more than the slack, so
    // they do not overlap.
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSlack &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSlack;
}

bool Inside(const ScreenCheck::Box& inner, const ScreenCheck::Box& outer) {
    // Each edge may stick out by up to one pixel: with the outer box starting at x = 20, an inner
    // one at 19 fits and one at 18.9 does not.
    constexpr double kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string Describe(const ScreenCheck::Box& b) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "[%.0f, %.0f, %.0f x %.0f]", b.x, b.y, b.w, b.h);
    return buf;
}

std::string Hex(const Rgb& c) {
    char buf[16];
    // Channels are fractions of 1, rounded to the nearest byte: 0.2 gives 51, printed as 33.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", int(std::lround(c[0] * 255)), int(std::lround(c[1] * 255)),
                  int(std::lround(c[2] * 255)));
    return buf;
}

std::string Name(const nlohmann::json& o) {
    std::string s = o.at("path").get<std::string>();
    if (o.contains("text")) {
        std::string t = o["text"].get<std::string>();
        // Lengths are in bytes; 37 plus the three dots keeps a shortened text at 40.
        if (t.size() > 40) t = t.substr(0, 37) + "...";
        s += " \"" + t + "\"";
    }
    return s;
}

} // namespace

ScreenCheck::ScreenCheck(nlohmann::json dump) : m_dump(std::move(dump)) {}

std::vector<ScreenCheck::Shown> ScreenCheck::ShownTexts() const {
    std::vector<Shown> out;
    for (const auto& o : m_dump.at("objects")) {
        // An object without "active" counts as not shown, one without "covered" as not hidden. The
        // key tests must stay ahead of the operator[] reads here and in the text rules, because on
        // a const object that operator needs the key to exist.
        if (!o.value("active", false) || !o.contains("fontSize") || !o.contains("textBox") || !o.contains("rect") ||
            o.value("covered", false))
            continue;
        engine::Color c;
        // A missing colour counts as opaque white. One that cannot be parsed drops the object, so
        // Contrast can parse the same string again without testing the result.
        if (!engine::Color::TryParse(o.value("color", std::string("#FFFFFFFF")), c) || c.a < 0.1f) continue;
        const Box box = BoxOf(o["textBox"]);
        // Wholly off the screen is not shown.
        if (box.x + box.w <= 0 || box.y + box.h <= 0 || box.x >= 1080 || box.y >= 1920) continue;
        // The entry points into m_dump, so it must not outlive this ScreenCheck.
        out.push_back({&o, BoxOf(o["rect"]), box});
    }
    return out;
}

std::vector<ScreenCheck::Shown> ScreenCheck::Targets() const {
    std::vector<Shown> out;
    for (const auto& o : m_dump.at("objects")) {
        if (!o.value("active", false) || !o.value("hittable", false) || !o.contains("rect")) continue;
        // A full-screen touch area (a dialog's outside, a game area) is no button to aim at.
        const Box own = BoxOf(o.contains("bounds") ? o["bounds"] : o["rect"]);
        // Each edge has half a pixel of tolerance: [0.4, 0, 1079.2, 1920] ends at 1079.6 and still
        // counts as full screen.
        if (own.x <= 0.5 && own.y <= 0.5 && own.x + own.w >= 1079.5 && own.y + own.h >= 1919.5) continue;
        // textBox stays zero for a target, so the button rules must read only rect or the object
        // itself.
        out.push_back({&o, BoxOf(o["rect"]), {}});
    }
    return out;
}

double ScreenCheck::ContrastIn(const Picture& pic, const Rgb& text, double alpha, double x, double y, double w,
                               double h, Rgb* against) {
    // The box is widened to whole pixels and clipped to the picture, which keeps the pixel reads
    // below within its rows and columns. x = 10.3 and w = 5.2 cover columns 10 to 15, as x1 = 16
    // is exclusive.
    const int x0 = std::max(0, int(std::floor(x))), y0 = std::max(0, int(std::floor(y)));
    const int x1 = std::min(pic.width, int(std::ceil(x + w))), y1 = std::min(pic.height, int(std::ceil(y + h)));
    struct Bin {
        int count = 0;
        double r = 0, g = 0, b = 0;
    };
    // Groups ground pixels by the top four bits of each channel, so near-equal shades fall
    // together; the sums later give each group's mean colour.
    std::map<int, Bin> bins;
    int total = 0, glyph = 0;
    // A see-through text's glyphs show its colour over the ground, taken as the box's commonest
    // shade.
    Rgb drawn = text;
    if (alpha < 0.99) {
        std::map<int, int> counts;
        int best = 0, bestKey = 0;
        for (int py = y0; py < y1; ++py)
            for (int px = x0; px < x1; ++px) {
                const std::uint8_t* p = pic.rgba + size_t(py) * size_t(pic.pitch) + size_t(px) * 4;
                // Packs four bits per channel into one number: (200, 100, 50) gives 12, 6 and 3,
                // so the key is 0xC63.
                const int key = (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4);
                if (++counts[key] > best) best = counts[key], bestKey = key;
            }
        // The counts keep no exact colour, so the key is unpacked to the middle of its shade: 12
        // becomes 12 * 16 + 8 = 200.
        const Rgb ground{((bestKey >> 8) * 16 + 8) / 255.0, (((bestKey >> 4) & 15) * 16 + 8) / 255.0,
                         ((bestKey & 15) * 16 + 8) / 255.0};
        // At alpha 0.6 a white channel over a ground of 8 is expected at 0.6 * 255 + 0.4 * 8 =
        // 156.2. Without this blend the glyph test below would look for pure white and take the
        // glyphs for ground.
        for (size_t i = 0; i < 3; ++i) drawn[i] = alpha * text[i] + (1 - alpha) * ground[i];
    }
    const int t[3] = {int(std::lround(drawn[0] * 255)), int(std::lround(drawn[1] * 255)), int(std::lround(drawn[2] * 255))};
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const std::uint8_t* p = pic.rgba + size_t(py) * size_t(pic.pitch) + size_t(px) * 4;
            // Counted before the glyph test, so the share required below is of the whole box,
            // glyphs included.
            ++total;
            // The glyphs' own pixels are the text's colour; they are what is measured, not against.
            if (std::abs(p[0] - t[0]) <= 24 && std::abs(p[1] - t[1]) <= 24 && std::abs(p[2] - t[2]) <= 24) {
                ++glyph;
                continue;
            }
            Bin& bin = bins[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
            ++bin.count;
            bin.r += p[0], bin.g += p[1], bin.b += p[2];
        }
    // An empty box, or one off the picture, has nothing to measure. 21 is the highest ratio there
    // is, black on white, so the text passes; *against is left untouched.
    if (total == 0) return 21;
    // A colour under the text covers a share of the box; the glyphs' soft edges, blends of the
    // two, spread thinly over many shades and reach no such share.
    const int enough = std::max(1, total / 20);
    double worst = 21;
    bool any = false;
    for (const auto& [key, bin] : bins) {
        if (bin.count < enough) continue;
        any = true;
        const Rgb bg{bin.r / bin.count / 255, bin.g / bin.count / 255, bin.b / bin.count / 255};
        // Blends the original text colour over this shade's own mean; starting from drawn would
        // apply alpha twice.
        const Rgb seen{alpha * text[0] + (1 - alpha) * bg[0], alpha * text[1] + (1 - alpha) * bg[1],
                       alpha * text[2] + (1 - alpha) * bg[2]};
        const double c = ColourMetrics::ContrastRatio(seen, bg);
        if (c < worst) {
            worst = c;
            if (against) *against = bg;
        }
    }
    // glyph also counts ground pixels within 24 of the text's colour. With 60 of 100 pixels
    // matching and no other shade reaching 5, the result is 1.
    if (!any && glyph * 2 > total) {
        if (against) *against = text;
        return 1; // nothing but the text's own colour: the text cannot be told from its ground
    }
    return worst;
}

std::vector<std::string> ScreenCheck::Contrast(const Picture& picture) const {
    std::vector<std::string> out;
    for (const Shown& s : ShownTexts()) {
        const auto& o = *s.object;
        engine::Color base;
        engine::Color::TryParse(o.value("color", std::string("#FFFFFFFF")), base);
        const double size = o["fontSize"].get<double>();
        // Bold lowers the bar for large text: 50 px bold needs 3:1, 50 px regular 4.5:1.
        const bool large = size >= 60 || (o.value("bold", false) && size >= 48);
        const double needed = large ? 3.0 : 4.5;
        // Each coloured run of the text is read on its own.
        std::vector<engine::Color> colours;
        // Runs of only spaces and newlines draw no glyphs, and a repeated colour would be measured
        // twice in the same box, so both are left out.
        for (const auto& run : engine::Text::ParseRich(o.value("text", std::string()), base))
            if (run.text.find_first_not_of(" \n") != std::string::npos &&
                std::find(colours.begin(), colours.end(), run.color) == colours.end())
                colours.push_back(run.color);
        for (const engine::Color& c : colours) {
            const Rgb text{c.r, c.g, c.b};
            // ContrastIn writes this whenever it returns less than 21, so a reported ratio, being
            // under 4.5, comes with its real ground colour.
            Rgb bg{};
            const double ratio =
                ContrastIn(picture, text, base.a * c.a, s.textBox.x, s.textBox.y, s.textBox.w, s.textBox.h, &bg);
            // The tiny tolerance passes a ratio that only rounding put below the limit; TextSizes
            // and TargetSizes do likewise.
            if (ratio + 1e-9 >= needed) continue;
            char buf[96];
            std::snprintf(buf, sizeof buf, " %.2f:1 against %s (needs %.1f:1 at %.0f px)", ratio, Hex(bg).c_str(),
                          needed, size);
            out.push_back("contrast: " + Name(o) + " in " + Hex(text) + buf);
        }
    }
    return out;
}

std::vector<std::string> ScreenCheck::TextSizes() const {
    std::vector<std::string> out;
    for (const Shown& s : ShownTexts()) {
        const double size = (*s.object)["fontSize"].get<double>();
        if (size + 1e-9 >= kSmallestText) continue;
        char buf[64];
        std::snprintf(buf, sizeof buf, " drawn at %.1f px (needs %.0f)", size, kSmallestText);
        out.push_back("text size: " + Name(*s.object) + buf);
    }
    return out;
}

std::vector<std::string> ScreenCheck::ClippedTexts() const {
    std::vector<std::string> out;
    for (const Shown& s : ShownTexts())
        if (!Inside(s.textBox, s.rect))
            out.push_back("clipped: " + Name(*s.object) + " lines " + Describe(s.textBox) + " outside its rectangle " +
                          Describe(s.rect));
    return out;
}

// Compares rectangles and not laid-out lines, so two texts whose letters stay apart are still
// reported when their rectangles meet.
std::vector<std::string> ScreenCheck::OverlappingTexts() const {
    std::vector<std::string> out;
    const auto shown = ShownTexts();
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t k = i + 1; k < shown.size(); ++k)
            if (Overlap(shown[i].rect, shown[k].rect))
                out.push_back("texts overlap: " + Name(*shown[i].object) + " " + Describe(shown[i].rect) + " and " +
                              Name(*shown[k].object) + " " + Describe(shown[k].rect));
    return out;
}

// One short side is enough to fail, as with 200 x 100. The size is taken from rect, not from the
// wider "bounds".
std::vector<std::string> ScreenCheck::TargetSizes() const {
    std::vector<std::string> out;
    for (const Shown& s : Targets())
        if (s.rect.w + 1e-9 < kSmallestTarget || s.rect.h + 1e-9 < kSmallestTarget)
            out.push_back("target size: " + Name(*s.object) + " hit area " + Describe(s.rect) + " (needs 132 x 132)");
    return out;
}

std::vector<std::string> ScreenCheck::OverlappingTargets() const {
    std::vector<std::string> out;
    // A button partly covered by another keeps a hit area clear of it, but its own rectangle
    // still reaches under the other: that is the overlap a player's thumb meets.
    auto claimed = [](const Shown& s) { return s.object->contains("bounds") ? BoxOf((*s.object)["bounds"]) : s.rect; };
    const auto targets = Targets();
    // The overlap is decided on the claimed boxes but the message prints the hit areas, so the two
    // printed boxes may be clear of each other.
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t k = i + 1; k < targets.size(); ++k)
            if (Overlap(claimed(targets[i]), claimed(targets[k])))
                out.push_back("targets overlap: " + Name(*targets[i].object) + " " + Describe(targets[i].rect) +
                              " and " + Name(*targets[k].object) + " " + Describe(targets[k].rect));
    return out;
}

std::vector<std::string> ScreenCheck::TargetsUnderBanners() const {
    std::vector<std::string> out;
    std::vector<Box> banners;
    for (const auto& o : m_dump.at("objects")) {
        const std::string path = o.at("path").get<std::string>();
        // The leading slash makes the object's whole last name match: a path ending in
        // "/MyTestAdBanner" is not a banner.
        if (o.value("active", false) && o.contains("rect") &&
            (path.ends_with("/TestAdBanner") || path.ends_with("/TestAdMRec")))
            banners.push_back(BoxOf(o["rect"]));
    }
    for (const Shown& s : Targets())
        for (const Box& b : banners)
            if (Overlap(s.rect, b))
                out.push_back("under a banner: " + Name(*s.object) + " " + Describe(s.rect) + " and banner " + Describe(b));
    return out;
}

std::vector<std::string> ScreenCheck::All(const Picture* picture) const {
    std::vector<std::string> out;
    auto add = [&](std::vector<std::string> v) { out.insert(out.end(), v.begin(), v.end()); };
    // Only contrast needs pixels; without a picture the other rules still run on the dump alone.
    if (picture) add(Contrast(*picture));
    add(TextSizes());
    add(ClippedTexts());
    add(OverlappingTexts());
    add(TargetSizes());
    add(OverlappingTargets());
    add(TargetsUnderBanners());
    return out;
}

} // namespace accessibility
