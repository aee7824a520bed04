#pragma once
#include <string>
#include <vector>

#include "engine/render/fonts.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A caption in the UI font. Supports the rich-text tag <color=#RRGGBB> or <color=name> ... </color>.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 48;          ///< layout units
    FontStyle fontStyle = FontStyle::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;           ///< words wrap at the rectangle's width
    bool bestFit = true;        ///< shrinks (to half size at most) until the text fits its rectangle
    float lineSpacing = 1.0f;

    struct Run {
        std::string text;
        Color color;
    };
    /// The text split into coloured runs (tags removed); `base` is the colour outside any tag.
    static std::vector<Run> ParseRich(const std::string& text, Color base, bool richText = true);
    /// The text without tags.
    std::string PlainText() const;
};

} // namespace engine
