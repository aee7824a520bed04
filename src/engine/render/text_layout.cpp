/*
 * Turns a rich text into coloured pieces placed inside a rectangle. TextLayout::Of picks a font
 * size and has LayOut break the parsed runs into lines of segments; for best fit it repeats this
 * at smaller sizes until the lines fit or a lower limit is reached. The final lines are then
 * placed by alignment, each segment becoming one piece.
 */
#include "engine/render/text_layout.hpp"

#include <SDL_ttf.h>
#include <algorithm>

#include "engine/render/fonts.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

struct Segment {
    std::string text;
    Color color;
    int width;
};
struct Line {
    std::vector<Segment> segs;
    int width = 0;
};

int Measure(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (f && !s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

std::vector<Line> LayOut(const Text& t, int size, float maxWidth, bool& overflowX) {
    TTF_Font* f = Fonts::Ui(size, t.fontStyle);
    std::vector<Line> lines(1);
    overflowX = false;
    int spaceW = Measure(f, " ");
    // A line can continue across runs: only a newline or a wrap opens another one.
    for (auto& run : Text::ParseRich(t.text, t.color, t.richText)) {
        size_t i = 0;
        const std::string& s = run.text;
        while (i <= s.size()) {
            size_t nl = s.find('\n', i);
            std::string para = s.substr(i, nl == std::string::npos ? std::string::npos : nl - i);
            // Words of this paragraph piece.
            size_t p = 0;
            // The first word of a run gets no space in front, so a colour change inside a word
            // leaves no gap. A run " b" splits into an empty word and "b", and the second brings
            // the space back.
            bool firstWord = true;
            while (p <= para.size()) {
                size_t sp = para.find(' ', p);
                std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
                int ww = Measure(f, word);
                Line& line = lines.back();
                bool needSpace = !line.segs.empty() && !firstWord;
                int add = ww + (needSpace ? spaceW : 0);
                if (t.wrap && !line.segs.empty() && line.width + add > maxWidth && !word.empty()) {
                    lines.push_back({});
                    needSpace = false;
                    add = ww;
                }
                Line& target = lines.back();
                std::string piece = (needSpace ? " " : "") + word;
                if (!piece.empty()) {
                    if (!target.segs.empty() && target.segs.back().color == run.color) {
                        target.segs.back().text += piece;
                        // Measured again as a whole, because kerning can make joined text differ
                        // in width from the sum of its parts.
                        target.segs.back().width = Measure(f, target.segs.back().text);
                    } else {
                        target.segs.push_back({piece, run.color, Measure(f, piece)});
                    }
                    target.width = 0;
                    for (auto& sg : target.segs) target.width += sg.width;
                }
                // A word wider than the line is not split, so this can happen with wrapping on;
                // best fit then tries a smaller size.
                if (target.width > maxWidth) overflowX = true;
                firstWord = false;
                if (sp == std::string::npos) break;
                p = sp + 1;
            }
            if (nl == std::string::npos) break;
            lines.push_back({});
            i = nl + 1;
        }
    }
    return lines;
}

} // namespace

TextLayout TextLayout::Of(const Text& t, Rect r) {
    TextLayout out;
    if (t.text.empty()) return out;
    int size = std::max(4, t.fontSize);
    std::vector<Line> lines;
    TTF_Font* f = nullptr;
    for (;;) {
        bool overflow = false;
        lines = LayOut(t, size, r.width, overflow);
        f = Fonts::Ui(size, t.fontStyle);
        if (!f) return out;
        float h = float(lines.size()) * TTF_FontLineSkip(f) * t.lineSpacing;
        // Stops at half the asked size, or at 8, even if the text still does not fit. From 40 the
        // size goes 38, 36, 34, 32, 30, then by 1 down to 20.
        if (!t.bestFit || size <= t.fontSize / 2 || size <= 8 || (!overflow && h <= r.height + 1)) break;
        size -= std::max(1, size / 16);
    }
    out.fontSize = size;
    out.lineSkip = TTF_FontLineSkip(f);
    out.lineHeight = out.lineSkip * t.lineSpacing;
    float total = out.lineHeight * float(lines.size());
    // Read as a 3 x 3 grid: 5 gives the middle row and, as 5 % 3 = 2, the right edge.
    int a = int(t.alignment);
    float top;
    if (a <= 2)
        top = r.yMax();
    else if (a <= 5)
        top = r.center().y + total / 2;
    else
        top = r.yMin() + total;
    for (auto& line : lines) {
        float x;
        int col = a % 3;
        if (col == 0)
            x = r.xMin();
        else if (col == 1)
            x = r.center().x - line.width / 2.0f;
        else
            x = r.xMax() - line.width;
        for (auto& seg : line.segs) {
            out.pieces.push_back({std::move(seg.text), seg.color, x, top, seg.width});
            x += float(seg.width);
        }
        top -= out.lineHeight;
    }
    return out;
}

} // namespace engine
