#include <gtest/gtest.h>

#include <string>

#include "app/hit_areas.hpp"
#include "challenge_fixture.hpp"
#include "connect_mode/color_symbol.hpp"
#include "main_mode_fixture.hpp"
#include "shell/colour_symbol_settings.hpp"

namespace {
using game::ColourSymbolSettings;
using game::EmojiButtonBase;

/// Whether the button shows its held and its linked figure; a shown one must read at 48 px.
void ExpectMarks(const EmojiButtonBase& b, bool held, bool linked) {
    const std::string at = b.gameObject().Path();
    ASSERT_TRUE(b.HeldMark && b.LinkedMark) << at;
    EXPECT_EQ(b.HeldMark->activeInHierarchy(), held) << at << ": held figure";
    EXPECT_EQ(b.LinkedMark->activeInHierarchy(), linked) << at << ": linked figure";
    for (auto* mark : {b.HeldMark.get(), b.LinkedMark.get()}) {
        if (!mark->activeInHierarchy()) continue;
        auto* figure = mark->GetComponentInChildren<game::ColorSymbol>();
        ASSERT_TRUE(figure && figure->gameObject().activeInHierarchy()) << at;
        const engine::Rect r = app::ScreenRect(figure->gameObject());
        EXPECT_GE(std::min(r.width, r.height), 48.0f) << at;
    }
}

class MainBoardSymbols : public scenario::MainModeScene {
protected:
    void TearDown() override {
        ColourSymbolSettings::SetOn(true);
        MainModeScene::TearDown();
    }
    /// Presses a left emoji, holds it, then drags it onto its partner.
    void HoldThenLink(int row, bool symbols) {
        auto& a = Left(row);
        auto& b = Right(PartnerRow(row));
        game.PressAt(game.CentreOf(a.gameObject().Path()));
        game.Frames(2);
        ExpectMarks(a, symbols, false);
        ExpectMarks(b, false, false);
        const engine::Vector2 q = game.CentreOf(b.gameObject().Path());
        game.MoveTo({540, q.y});
        for (int i = 0; i < 10; ++i) game.MoveTo(q);
        game.ReleaseAt(q);
        game.Frames(2);
        ExpectMarks(a, false, symbols);
        ExpectMarks(b, false, symbols);
    }
};

// The colour of an emoji in hand and of a linked one is also a figure while the setting is on;
// off, the board shows colours only; the wrong link's cross is shown either way.
TEST_F(MainBoardSymbols, HeldAndLinkedEmojiShowTheirFiguresOnlyWhileTheSettingIsOn) {
    ASSERT_TRUE(ColourSymbolSettings::On()) << "on unless the player turns it off";
    StartLevel(5);
    HoldThenLink(0, true);
    for (int r = 1; r < Rows(); ++r) ExpectMarks(Left(r), false, false);

    ColourSymbolSettings::SetOn(false);
    StartLevel(5);
    HoldThenLink(0, false);
    LoseBoard();
    ASSERT_TRUE(game.RunUntil([&] { return Left(0).IsWrong; }, 3));
    game.Frames(2);
    EXPECT_TRUE(Left(0).WrongMark->activeSelf()) << "the cross does not depend on the setting";
}

TEST_F(MainBoardSymbols, TheThreeConnectBoardShowsHeldAndLinkedFigures) {
    StartLevel(LevelOf(game::MissionType::Special3ConnectEmoji, false));
    auto* left = Find(0, 0);
    game.PressAt(At(left->gameObject()));
    game.Frames(2);
    ExpectMarks(*left, true, false);
    game.ReleaseAt(At(left->gameObject()));
    game.Frames(2);
    Chain(left, Find(1, 0), Find(2, 0));
    for (int column = 0; column < 3; ++column) ExpectMarks(*Find(column, 0), false, true);
    ExpectMarks(*Find(1, 1), false, false);
}

class ChallengeSymbols : public scenario::ChallengeScene {};

TEST_F(ChallengeSymbols, EveryButtonOfADrawnChainShowsTheLinkedFigure) {
    StartFromMenu(8); // five chains: the board's smallest buttons
    ASSERT_EQ(Columns(), 5);
    auto chain = Chain(0);
    game.PressAt(At(*chain[0]));
    game.Frames(2);
    ExpectMarks(*chain[0], true, false);
    game.ReleaseAt(At(*chain[0]));
    game.Frames(2);
    Draw(chain);
    for (auto* b : chain) ExpectMarks(*b, false, true);
    for (auto* b : Chain(1)) ExpectMarks(*b, false, false);
}

} // namespace
