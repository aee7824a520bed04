/*
 * Checks how TextLayout::Of breaks, sizes and places a text inside a rectangle, using real font
 * metrics instead of fixed pixel counts. Each test builds a Text through Caption, changes the
 * setting under test and reads the resulting pieces, either directly or regrouped into lines by
 * Lines. Expected positions are computed from the widths and line heights the layout itself
 * reports, so they hold for whichever UI font is installed. The y axis grows upwards here, so a
 * higher line has a larger top.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/fonts.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/ui/text.hpp"

namespace {
using engine::Color;
using engine::Rect;
using engine::Text;
using engine::TextAnchor;
using engine::TextLayout;

// Best fit is switched off so that the size passed in is the size laid out; the shrinking test
// turns it back on.
Text Caption(const std::string& s, int size = 48) {
    Text t;
    t.text = s;
    t.fontSize = size;
    t.bestFit = false;
    return t;
}

// The pieces grouped by line, top to bottom, each line's text joined.
std::vector<std::string> Lines(const TextLayout& layout) {
    // Descending order puts the largest top, which is the highest line, first. Pieces share a line
    // only when their tops are exactly equal floats, and their texts are joined in the order in
    // which the layout lists them.
    std::map<float, std::string, std::greater<float>> byTop;
    for (const auto& p : layout.pieces) byTop[p.top] += p.text;
    std::vector<std::string> out;
    for (auto& [top, text] : byTop) out.push_back(text);
    return out;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so a machine without a font
        // reports a skip and not failed measurements.
        if (!engine::Fonts::Ui(48)) GTEST_SKIP() << "no UI font installed";
    }
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAtTheWidthAndKeepsEveryWord) {
    const std::string words = "one two three four five six seven eight nine ten";
    // The fields are x, y, width and height, so the right edge used below is 100 + 320 = 420.
    const Rect r{100, 200, 320, 2000};
    const TextLayout wrapped = TextLayout::Of(Caption(words), r);
    const auto lines = Lines(wrapped);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    // Lines are rejoined with exactly one space, so a space left at the end or start of a wrapped
    // line would show up as a doubled one.
    for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, words) << "no word lost, no space doubled";
    for (const auto& p : wrapped.pieces) {
        EXPECT_LE(p.x + float(p.width), r.xMax() + 0.5f) << p.text;
        EXPECT_NE(p.text.front(), ' ') << "a wrapped line starts with its word";
    }

    Text oneLine = Caption(words);
    oneLine.wrap = false;
    EXPECT_EQ(Lines(TextLayout::Of(oneLine, r)), std::vector<std::string>{words});
}

TEST_F(TextLayoutTest, ANewlineStartsALineOneLineHeightLower) {
    Text t = Caption("short\nlines");
    t.lineSpacing = 1.5f;
    const TextLayout layout = TextLayout::Of(t, {0, 0, 1000, 1000});
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_EQ(layout.pieces[0].text, "short");
    EXPECT_EQ(layout.pieces[1].text, "lines");
    EXPECT_FLOAT_EQ(layout.lineHeight, float(layout.lineSkip) * 1.5f);
    EXPECT_FLOAT_EQ(layout.pieces[0].top - layout.pieces[1].top, layout.lineHeight);
}

struct AlignCase {
    const char* name;
    TextAnchor anchor;
    // Expected x is left + wFactor * w and expected top is top + hFactor * h. For the middle
    // centre the rectangle's centre is (100 + 800/2, 200 + 600/2) = (500, 500); the text starts
    // half its width to the left and its top lies half a line above.
    float left, top; // expected, in the rectangle below, for a one-line text of width w and line height h
    float wFactor, hFactor;
};

TEST_F(TextLayoutTest, AlignsTheBlockInItsRectangle) {
    const Rect r{100, 200, 800, 600};
    const AlignCase cases[] = {
        {"upper left", TextAnchor::UpperLeft, 100, 800, 0, 0},
        {"middle centre", TextAnchor::MiddleCenter, 500, 500, -0.5f, 0.5f},
        {"lower right", TextAnchor::LowerRight, 900, 200, -1, 1},
    };
    for (const auto& c : cases) {
        Text t = Caption("Level 12");
        t.alignment = c.anchor;
        const TextLayout layout = TextLayout::Of(t, r);
        ASSERT_EQ(layout.pieces.size(), 1u) << c.name;
        const auto& p = layout.pieces[0];
        EXPECT_FLOAT_EQ(p.x, c.left + c.wFactor * float(p.width)) << c.name;
        EXPECT_FLOAT_EQ(p.top, c.top + c.hFactor * layout.lineHeight) << c.name;
    }
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFitsButNotBelowHalfSize) {
    Text fits = Caption("OK", 60);
    fits.bestFit = true;
    EXPECT_EQ(TextLayout::Of(fits, {0, 0, 400, 200}).fontSize, 60);

    Text tooLong = Caption("a rather long caption that cannot fit in one short line", 60);
    tooLong.bestFit = true;
    const Rect r{0, 0, 500, 150};
    const TextLayout shrunk = TextLayout::Of(tooLong, r);
    EXPECT_LT(shrunk.fontSize, 60);
    EXPECT_GE(shrunk.fontSize, 30);
    // At 30 the shrinking may have hit its floor with the text still too tall, so the height is
    // checked only for sizes above it.
    if (shrunk.fontSize > 30) {
        EXPECT_LE(shrunk.lineHeight * float(Lines(shrunk).size()), r.height + 1) << "stopped as soon as it fit";
    }

    Text huge = Caption(std::string(400, 'W'), 60);
    huge.bestFit = true;
    EXPECT_EQ(TextLayout::Of(huge, {0, 0, 100, 100}).fontSize, 30) << "half the asked size at most";
}

TEST_F(TextLayoutTest, ColourTagsMakePiecesAndNeighboursOfOneColourJoin) {
    Text t = Caption("<color=#FF0000>12</color> coins left");
    t.color = Color::white();
    const TextLayout layout = TextLayout::Of(t, {0, 0, 2000, 200});
    // The second piece holds two words and both spaces, so pieces are split by colour and not by
    // word.
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_EQ(layout.pieces[0].text, "12");
    EXPECT_EQ(layout.pieces[0].color, Color::red());
    EXPECT_EQ(layout.pieces[1].text, " coins left") << "the words of one colour are one piece";
    EXPECT_EQ(layout.pieces[1].color, Color::white());
    // No gap is added between pieces: the space before "coins" belongs to the second piece's text
    // and is part of its width.
    EXPECT_FLOAT_EQ(layout.pieces[1].x, layout.pieces[0].x + float(layout.pieces[0].width));

    Text plain = t;
    plain.richText = false;
    EXPECT_EQ(Lines(TextLayout::Of(plain, {0, 0, 2000, 200})), std::vector<std::string>{t.text}) << "tags kept as text";

    EXPECT_TRUE(TextLayout::Of(Caption(""), {0, 0, 100, 100}).pieces.empty());
}

} // namespace
