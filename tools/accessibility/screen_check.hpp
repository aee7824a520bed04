#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "colour_metrics.hpp"

namespace accessibility {

/// A screenshot's pixels: RGBA8, rows top-down of `pitch` bytes, logical px.
struct Picture {
    const std::uint8_t* rgba = nullptr;
    int width = 0, height = 0, pitch = 0;
};

/// The readability and hit-area rules over one frame: the game's scene dump (rectangles, drawn
/// sizes, text boxes, hit areas) and, for contrast, the screenshot of the same frame. Each rule
/// gives one line per fault, naming the object; an empty list passes.
class ScreenCheck {
public:
    static constexpr double kSmallestText = 36;    ///< logical px
    static constexpr double kSmallestTarget = 132; ///< logical px, each side

    /// The target rules hold for buttons (objects with a "hittable" flag) but the full-screen
    /// touch areas (a dialog's outside); the boards' cells take pointer events without being
    /// buttons, so they keep their own touch rules.
    explicit ScreenCheck(nlohmann::json dump);

    /// Each shown text's colour against the pixels under its laid-out lines: 4.5:1, or 3:1 for
    /// large text (60 px and up, or bold from 48 px).
    std::vector<std::string> Contrast(const Picture& picture) const;
    /// No shown text drawn below 36 px.
    std::vector<std::string> TextSizes() const;
    /// Each shown text's lines fit its rectangle at the size they were drawn.
    std::vector<std::string> ClippedTexts() const;
    /// No two shown texts' rectangles overlap.
    std::vector<std::string> OverlappingTexts() const;
    /// Every hittable button's hit area at least 132 x 132.
    std::vector<std::string> TargetSizes() const;
    /// No two buttons' hit areas overlap, nor one reaches under another (its "bounds").
    std::vector<std::string> OverlappingTargets() const;
    /// No hit area reaches into a test ad's banner or medium rectangle.
    std::vector<std::string> TargetsUnderBanners() const;
    /// Every rule above, the picture's only when one is given.
    std::vector<std::string> All(const Picture* picture) const;

    /// The contrast of a text colour against the pixels of a box of the picture: the lowest
    /// against any colour covering at least a twentieth of the box, the glyphs' own left out.
    /// 1 when nothing but the text's colour is there.
    static double ContrastIn(const Picture& picture, const Rgb& text, double alpha, double x, double y, double w,
                             double h, Rgb* against = nullptr);

    struct Box {
        double x = 0, y = 0, w = 0, h = 0;
    };
    struct Shown {
        const nlohmann::json* object;
        Box rect, textBox;
    };
    /// The texts a player sees: active, drawn, not hidden under another screen, not transparent.
    std::vector<Shown> ShownTexts() const;
    /// The buttons a touch reaches, with their hit areas.
    std::vector<Shown> Targets() const;

private:
    nlohmann::json m_dump;
};

} // namespace accessibility
