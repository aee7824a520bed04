#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/challange_touch_input_manager.hpp"
#include "connect_mode/connect_palette.hpp"
#include "palette_check.hpp"
#include "puzzle/perks_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "main_mode_fixture.hpp"
#include "scenes/ui_factory.hpp"

namespace {
using accessibility::PaletteCheck;

PaletteCheck::Entry E(std::string name, engine::Color c) { return {std::move(name), {c.r, c.g, c.b}}; }

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& line : v) s += "\n  " + line;
    return s;
}

TEST(PaletteCheck, FailsColoursOnlyADichromatConfuses) {
    // Red and green are apart to most eyes: the check must still find them too close for a
    // protanope and a deuteranope, and say which pair and which eye.
    const std::vector<PaletteCheck::Entry> bad{E("red", engine::Color::Bytes(204, 51, 26)),
                                               E("green", engine::Color::Bytes(77, 153, 26)),
                                               E("blue", engine::Color::Bytes(26, 77, 204))};
    const auto faults = PaletteCheck::Check("bad", bad);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(Joined(faults).find("bad: red and green differ by"), std::string::npos) << Joined(faults);
    EXPECT_NE(Joined(faults).find("deuteranopia"), std::string::npos) << Joined(faults);
    EXPECT_EQ(Joined(faults).find("normal vision"), std::string::npos) << Joined(faults);
}

TEST(PaletteCheck, FailsTheConnectPaletteTheGameShippedBefore) {
    // The old connect palette: its pale grey and pink were 2.8 apart for a deuteranope.
    const std::vector<PaletteCheck::Entry> old{
        E("grey", engine::Color::Bytes(190, 190, 190)), E("pink", engine::Color::Bytes(255, 170, 200)),
        E("orange", engine::Color::Bytes(230, 159, 0))};
    const auto faults = PaletteCheck::Check("old connect", old);
    EXPECT_NE(Joined(faults).find("grey and pink differ by 2.8 (needs 10) under deuteranopia"), std::string::npos)
        << Joined(faults);
}

// Every set of colours the game shows on one screen to tell things apart, as the game scene
// sets them.
class ShippedPalettes : public scenario::MainModeScene {};

TEST_F(ShippedPalettes, EveryColourCodedSetIsToldApartByEveryEye) {
    std::vector<PaletteCheck::Entry> connect;
    for (int c = 1; c <= game::ConnectPalette::kColours; ++c) connect.push_back(E("colour " + std::to_string(c), game::ConnectPalette::Dot(c)));
    // The empty tile is white: every dot must stand apart from it as from each other.
    connect.push_back(E("empty tile", engine::Color::white()));
    EXPECT_EQ(Joined(PaletteCheck::Check("connect dots", connect)), "");

    StartLevel(5);
    ASSERT_TRUE(game::TouchInputManager::instance && game::ChallangeTouchInputManager::instance);
    // A board's emoji and lines: idle, held, linked and wrong, and on the main board the hint's
    // line beside them. The linking colour is left out: a link clears it in the step that sets
    // it, so no frame shows it.
    auto states = [](const game::EmojiButtonColours& c) {
        return std::vector<PaletteCheck::Entry>{E("idle", c.EmojiButtonNormalColor), E("held", c.EmojiButtonSelectedColor),
                                                E("linked", c.EmojiButtonPairedColor),
                                                E("wrong", c.EmojiButtonWrongConnectedColor)};
    };
    auto main = states(*game::TouchInputManager::instance);
    main.push_back(E("hint", Perks().HintLineRendererColor));
    EXPECT_EQ(Joined(PaletteCheck::Check("main-mode and three-connect board", main)), "");
    EXPECT_EQ(Joined(PaletteCheck::Check("challenge chains", states(*game::ChallangeTouchInputManager::instance))), "");

    // The end screens' bands: a win and a loss are told apart by more than their words.
    EXPECT_EQ(Joined(PaletteCheck::Check("win and lose screens", {E("win", game::Look::Good), E("lose", game::Look::Bad)})), "");
}

} // namespace
