// What the player sees around a level: the end screens over anything left open, buttons that
// answer a press at once, the emoji in hand lifted off its tile.
#include <gtest/gtest.h>

#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenarios/main_mode_fixture.hpp"

namespace {
using engine::Vector2;

class LevelScreens : public scenario::MainModeScene {
protected:
    /// Whether the topmost thing under the object's centre belongs to it.
    bool OnTop(const std::string& object) {
        engine::Graphic* top = engine::EventSystem::RaycastTop(game.CentreOf(object));
        for (engine::GameObject* o = top ? &top->gameObject() : nullptr; o;
             o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
            if (o->name == object) return true;
        return false;
    }
};

struct OpenPanel {
    const char* name;
    std::vector<const char*> clicks; ///< what the player presses to open it
    const char* panel;
};

class PanelsUnderTheEndScreen : public LevelScreens, public ::testing::WithParamInterface<OpenPanel> {};

TEST_P(PanelsUnderTheEndScreen, TheLoseScreenOfATimedOutLevelIsOnTop) {
    StartLevel(10, /*gold=*/0, /*hints=*/0);
    for (const char* button : GetParam().clicks) {
        game.Click(button);
        game.Frames(10);
    }
    ASSERT_TRUE(game.IsActive(GetParam().panel));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("LoseScreen"); }, 130)) << "the race runs out";
    game.Frames(90);
    EXPECT_EQ(game.TextOf("LoseMessage"), "Time is up!\nTry the level again.");
    EXPECT_TRUE(OnTop("BtnLoseNext")) << GetParam().panel << " covers the lose screen";
    game.Click("BtnLoseNext");
    game.Frames(30);
    EXPECT_FALSE(game.IsActive("LoseScreen")) << "the lose screen takes the press";
}

INSTANTIATE_TEST_SUITE_P(
    All, PanelsUnderTheEndScreen,
    ::testing::Values(OpenPanel{"HintPanel", {"HintBtn"}, "HintOutOfPanal"},
                      OpenPanel{"CoinNotice", {"HintBtn", "HintOutOfPanalBuyWithCoin"}, "OutOfCashBase"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreens, ALevelLostByWrongLinksSaysSo) {
    // (A timed level that runs out says the time is up: see the lose-screen table above.)
    StartLevel(10);
    LoseBoard(); // every link made, two of them wrong, well before the time is up
    ASSERT_TRUE(WaitFor("LoseScreen", 5));
    EXPECT_EQ(game.TextOf("LoseMessage"), "Some links were wrong.\nTry the level again.");
}

TEST_F(LevelScreens, AButtonFaceShrinksWhilePressedAndComesBack) {
    StartLevel(7);
    auto& face = *game.Object("PauseBtn").transform().Find("Face");
    const float before = face.localScale().x;
    game.Press("PauseBtn");
    EXPECT_LT(face.localScale().x, before);
    game.Release("PauseBtn");
    EXPECT_FLOAT_EQ(face.localScale().x, before);
}

TEST_F(LevelScreens, TheEmojiInHandIsLiftedUntilItIsLinked) {
    StartLevel(7);
    auto emojiY = [&](game::EmojiButtonData& b) { return b.myShowImage->transform().localPosition().y; };
    game.PressAt(game.CentreOf(Left(0).gameObject().Path()));
    game.Frames(1);
    EXPECT_GT(emojiY(Left(0)), 0);
    EXPECT_EQ(emojiY(Left(1)), 0);
    Link(Left(0), Right(1));
    EXPECT_EQ(emojiY(Left(0)), 0);
}

} // namespace
