// The main mode's boards played by keyboard alone, through replay key lines, as a player
// without a pointer plays them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/null/null_audio_backend.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenarios/board_keys.hpp"
#include "scenarios/main_mode_fixture.hpp"
#include "shell/mission_data_manager.hpp"

namespace scenario {
using namespace game;
using engine::GameObject;

// Each board style has its own Win method, which plays a started level to its end through Pick
// calls on that board's cursor. These methods are public because the StyleCase table further down
// takes their addresses from outside the class. They check little themselves: the calling test
// decides whether the level was won.
class KeyboardBoards : public MainModeScene {
protected:
    BoardKeys keys{game};

    /// The first level of `style` in the catalogue (its first level is the one that teaches it).
    int FirstLevelOf(MissionType style) {
        // This throws away whatever scene is running and loads the game scene to read the
        // catalogue, so it has to come before StartLevel, as in Play. Called in the middle of a
        // level, it would lose that level.
        engine::World::Reset();
        game.LoadScene(kGameArea);
        game.Frames(1);
        auto& list = MissionDataManager::instance->AllMissionsSet;
        // Levels are numbered from 1 and the list from 0, so a match at index 6 returns level 7.
        // The scan stops at the first match.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].LevelData.myMissionType == style) return int(i) + 1;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and level 1 is returned.
        ADD_FAILURE() << "no level of style " << int(style);
        return 1;
    }
    void Play(MissionType style) {
        StartLevel(FirstLevelOf(style));
        // A failed ASSERT leaves only Play, and the calling test still runs on.
        ASSERT_EQ(Gm().CurrentMissionSet.myMissionType, style);
        game.Frames(2);
    }
    // The holder is dereferenced at once, so it must be set before this is called.
    BoardCursor& Cursor(const engine::Ref<GameObject>& holder) { return CursorOf(*holder); }
    bool Won() { return WaitFor("WinScreen", 8); }

public:
    // What a player does on each board, by keys alone.
    void LinkNormal(EmojiButtonData& a, EmojiButtonData& b) {
        // The first Pick takes `a` in hand. The second links it to `b` and empties the hand, so
        // calls can follow each other directly.
        BoardCursor& c = Cursor(Spawner().NormalStyleButtonHolderBase);
        keys.Pick(c, a.gameObject());
        keys.Pick(c, b.gameObject());
    }
    void WinNormal() {
        // PartnerRow(r) is the row on the right that matches row r on the left, which need not be
        // r itself.
        for (int r = 0; r < Rows(); ++r) LinkNormal(Left(r), Right(PartnerRow(r)));
    }
    // Column 0 is the left one, 1 the middle one and any other value the right one. The result is
    // null when no row has `id` there, and WinThreeConnect dereferences it unchecked, so ids 0 to
    // 2 must be present in all three columns.
    EmojiButton3ConnectData* Find3(int column, int id) {
        for (auto& row : Spawner().ToUseRows3Connect()) {
            EmojiButton3ConnectData* b = column == 0   ? row->EmojiLeftButton.get()
                                         : column == 1 ? row->EmojiMidButton.get()
                                                       : row->EmojiRightButton.get();
            if (b->myId == id) return b;
        }
        return nullptr;
    }
    void WinThreeConnect() {
        BoardCursor& c = Cursor(Spawner().Connect3StyleButtonHolderBase);
        // The id is the outer loop, so one chain is finished from left to right before the next
        // begins: nine picks in all.
        for (int id = 0; id < 3; ++id)
            for (int column = 0; column < 3; ++column) keys.Pick(c, Find3(column, id)->gameObject());
    }
    /// Enter on the card, the arrows to the area, Enter there.
    void Carry(BoardCursor& c, EmojiMatchButtonData& card, EmojiMatchAreaScript& area) {
        keys.Pick(c, card.gameObject());
        keys.Pick(c, area.gameObject());
        game.Seconds(0.6f);
    }
    void WinBoxMatch() {
        BoardCursor& c = Cursor(Spawner().BoxMatchStyleButtonHolderBase);
        // All three cards go to the same single area.
        for (int i = 0; i < 3; ++i) Carry(c, *Spawner().BoxMatchButtonEmojiButtonObjects[size_t(i)], *Spawner().BoxMatchStyleArea);
    }
    void WinRowMatch() {
        BoardCursor& c = Cursor(Spawner().RowMatchStyleButtonHolderBase);
        // The areas alternate: cards 0, 2 and 4 go to area 0, and cards 1, 3 and 5 to area 1.
        for (int i = 0; i < 6; ++i)
            Carry(c, *Spawner().RowMatchButtonEmojiButtonObjects[size_t(i)], *Spawner().RowMatchStyleArea[size_t(i % 2)]);
    }
    void WinDarkMatch() {
        BoardCursor& c = Cursor(Spawner().DarkMatchStyleButtonHolderBase);
        // The cards are shifted by one against their areas: area 0 takes card 1, area 1 takes card
        // 2 and area 2 takes card 0.
        for (int i = 0; i < 3; ++i)
            Carry(c, *Spawner().DarkMatchButtonEmojiButtonObjects[size_t((i + 1) % 3)], *Spawner().DarkMatchStyleArea[size_t(i)]);
    }
    void WinHideAndShow() {
        BoardCursor& c = Cursor(Spawner().HideAndShowStyleButtonHolderBase);
        for (int id = 0; id < 3; ++id) {
            // The loop goes over pointers to the two lists, so neither is copied. For each id it
            // picks the matching card on the left, then the one on the right.
            for (auto* column : {&Spawner().HideAndShowEmojiButtonObjectsLeftSide, &Spawner().HideAndShowEmojiButtonObjectsRightSide})
                for (auto& card : *column)
                    if (card->myId == id) keys.Pick(c, card->gameObject());
            // Time passes after each pair, before the first card of the next one is picked.
            game.Seconds(1.2f);
        }
    }
    void WinArrowGrid() {
        BoardCursor& c = Cursor(Spawner().ArrowOpenButtonHolderBase);
        // A player taps a tile whose way out is free, again and again.
        for (int taps = 0; taps < 200 && Gm().GameInProgress; ++taps) {
            EmojiArrowOpenButtonData* free = nullptr;
            // The search starts again from the first tile after each tap, because a tile that has
            // left can clear the way of one passed over before. Empty entries, moving tiles and
            // tiles that cannot be pressed are skipped.
            for (auto& tile : Spawner().AllArrowObjects)
                if (tile && !tile->IsMoving && tile->myButton->interactable && tile->IsFrontClear) {
                    free = tile.get();
                    break;
                }
            // With no tile to tap the loop would only spin, so the method ends here with a
            // failure. The cap of 200 taps ends a board that never finishes, and the test then
            // fails on Won().
            ASSERT_NE(free, nullptr) << "a tile with a free way out";
            keys.Pick(c, free->gameObject());
            game.Frames(3);
        }
    }
};

// `name` becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores. `win` is called on the running fixture.
struct StyleCase {
    const char* name;
    MissionType style;
    void (KeyboardBoards::*win)();
};

// WithParamInterface adds only the parameter, since the fixture already brings in the gtest base
// class.
class KeyboardStyles : public KeyboardBoards, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(KeyboardStyles, TheFirstLevelIsWonByKeysAlone) {
    Play(GetParam().style);
    (this->*GetParam().win)();
    EXPECT_TRUE(Won());
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, KeyboardStyles,
    ::testing::Values(StyleCase{"Normal", MissionType::Normal, &KeyboardBoards::WinNormal},
                      StyleCase{"ThreeConnect", MissionType::Special3ConnectEmoji, &KeyboardBoards::WinThreeConnect},
                      StyleCase{"BoxMatch", MissionType::SpecialMatchEmojisInBox, &KeyboardBoards::WinBoxMatch},
                      StyleCase{"RowMatch", MissionType::SpecialMatchEmojisInRow, &KeyboardBoards::WinRowMatch},
                      StyleCase{"DarkMatch", MissionType::SpecialMatchEmojisInDark, &KeyboardBoards::WinDarkMatch},
                      StyleCase{"HideAndShow", MissionType::SpecialHideAndShowEmoji, &KeyboardBoards::WinHideAndShow},
                      StyleCase{"ArrowGrid", MissionType::SpecialArrowEmojiOpen, &KeyboardBoards::WinArrowGrid}),
    [](const auto& info) { return std::string(info.param.name); });

// Focus, position and visibility are checked separately: before any key the cursor has the focus
// and a current item but is not drawn.
TEST_F(KeyboardBoards, TheBoardTakesTheFocusWithTheCursorOnTheFirstEmojiShownAtTheFirstKey) {
    StartLevel(1);
    BoardCursor& c = Cursor(Spawner().NormalStyleButtonHolderBase);
    EXPECT_TRUE(c.hasFocus()) << "a keyboard player can play at once";
    EXPECT_EQ(c.Current(), &Left(0).gameObject());
    EXPECT_FALSE(c.Shown()) << "a pointer player never sees it";
    keys.Key("right");
    EXPECT_TRUE(c.Shown());
    EXPECT_EQ(c.Current(), &Left(0).gameObject()) << "the first key only shows where the cursor is";
    keys.Key("right");
    EXPECT_EQ(c.Current(), &Right(0).gameObject());
    game.ClickAt({540, 300});
    EXPECT_FALSE(c.Shown()) << "a press of the pointer hides it";
}

// The same two wrong links drawn by touch and by keys end the level the same way.
TEST_F(KeyboardBoards, AWrongLinkByKeysEndsAsTheSameLinkByTouch) {
    // The defaulted comparison covers all three fields, so one EXPECT_EQ compares a whole round.
    struct Outcome {
        bool lost;
        int wrongSounds, wrongButtons;
        bool operator==(const Outcome&) const = default;
    };
    std::vector<Outcome> outcomes;
    // Touch is played first, so outcomes[0] is touch and outcomes[1] is keys.
    for (bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "keys" : "touch");
        StartLevel(1);
        ASSERT_GE(Rows(), 2);
        // This is called in each round because both are expected to count two sounds, so the
        // second must not include those of the first.
        auto& sound = engine::Audio::UseNull();
        // Both partners are looked up so that rows 0 and 1 can be crossed. With p0 = 2 and p1 = 0,
        // Left(0) goes to Right(0) and Left(1) to Right(2), both wrong.
        const int p0 = PartnerRow(0), p1 = PartnerRow(1);
        auto link = [&](EmojiButtonData& a, EmojiButtonData& b) { byKeys ? LinkNormal(a, b) : Link(a, b); };
        link(Left(0), Right(p1));
        EXPECT_FALSE(Left(0).IsWrong) << "a wrong link turns red only at the check";
        link(Left(1), Right(p0));
        // The other rows are linked correctly, so the board is complete and exactly four buttons
        // are wrong.
        for (int r = 2; r < Rows(); ++r) link(Left(r), Right(PartnerRow(r)));
        const bool lost = WaitFor("LoseScreen", 6);
        int wrong = 0;
        for (int r = 0; r < Rows(); ++r) wrong += int(Left(r).IsWrong) + int(Right(r).IsWrong);
        EXPECT_TRUE(Left(0).IsWrong && Left(1).IsWrong && Right(p0).IsWrong && Right(p1).IsWrong);
        outcomes.push_back({lost, sound.CountPlays("WrongPairedSound1") + sound.CountPlays("WrongPairedSound2"), wrong});
    }
    // The touch round is held to fixed values first. Comparing the two rounds alone would also
    // pass if both went wrong in the same way.
    EXPECT_TRUE(outcomes[0].lost);
    EXPECT_EQ(outcomes[0].wrongSounds, 2);
    EXPECT_EQ(outcomes[0].wrongButtons, 4);
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

// The hand is tracked in two places, the button's IsSelected and the manager's
// HasSelectedEmojiButton, and letting go must clear both.
TEST_F(KeyboardBoards, BackspaceLetsGoOfTheEmojiInHandAndTheNextEnterTakesAnother) {
    StartLevel(1);
    BoardCursor& c = Cursor(Spawner().NormalStyleButtonHolderBase);
    keys.Pick(c, Left(0).gameObject());
    EXPECT_TRUE(Left(0).IsSelected);
    EXPECT_TRUE(TouchInputManager::instance->HasSelectedEmojiButton);
    keys.Key("backspace");
    EXPECT_FALSE(Left(0).IsSelected);
    EXPECT_FALSE(TouchInputManager::instance->HasSelectedEmojiButton);
    // A link made by keys empties the hand too, so the next one starts at once.
    LinkNormal(Left(1), Right(PartnerRow(1)));
    EXPECT_TRUE(Left(1).IsPaired);
    EXPECT_FALSE(TouchInputManager::instance->HasSelectedEmojiButton);
    keys.Pick(c, Left(0).gameObject());
    EXPECT_TRUE(Left(0).IsSelected);
}

TEST_F(KeyboardBoards, BackspaceLetsACarriedCardGoAndItGlidesHome) {
    Play(MissionType::SpecialMatchEmojisInDark);
    BoardCursor& c = Cursor(Spawner().DarkMatchStyleButtonHolderBase);
    auto& card = *Spawner().DarkMatchButtonEmojiButtonObjects[0];
    // The position is taken before the pick, because the card moves away with the cursor
    // afterwards.
    const engine::Vector2 home = BoardCursor::CentreOf(card.gameObject());
    keys.Pick(c, card.gameObject());
    EXPECT_GT((BoardCursor::CentreOf(card.gameObject()) - home).magnitude(), 100.0f) << "Enter picks the card up";
    EXPECT_NE(c.Current(), &card.gameObject()) << "and the cursor carries it over the areas";
    keys.Key("backspace");
    game.Seconds(1.5f);
    // An unused card and three pairs still to make show that letting go did not count as a drop on
    // an area.
    EXPECT_FALSE(card.IsUsed);
    EXPECT_EQ(Gm().PairsLeftToMake, 3);
    EXPECT_LT((BoardCursor::CentreOf(card.gameObject()) - home).magnitude(), 5.0f);
}

TEST_F(KeyboardBoards, TheArrowsReachEveryTileOfTheArrowGrid) {
    Play(MissionType::SpecialArrowEmojiOpen);
    BoardCursor& c = Cursor(Spawner().ArrowOpenButtonHolderBase);
    auto items = c.Items();
    // The count matters as much as the reach: a tile missing from the items would otherwise go
    // unnoticed by the next check.
    EXPECT_EQ(items.size(), Spawner().AllArrowObjects.size());
    EXPECT_TRUE(EveryItemReachable(items));
}

} // namespace scenario
