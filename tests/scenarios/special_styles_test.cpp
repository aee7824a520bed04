// The special level styles played in the real game scene, as a player would.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/null/null_audio_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "puzzle/styles/emoji_match_show_case_script.hpp"
#include "scenarios/main_mode_fixture.hpp"
#include "platform/haptics.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/mission_data_manager.hpp"
#include "support/hit_areas.hpp"

namespace scenario {
using namespace game;
using engine::Vector2;

// Plays the special level styles through pointer input on the loaded game scene, then reads the
// outcome from the game manager, the spawner and the screens shown. A test first starts a level,
// then fetches cards, areas or tiles from Spawner(), and only then drags or taps them. The
// fixtures further down build on this one and add what their style needs: counting sounds, tapping
// arrow tiles, opening a level from the menu or describing where the answers sit. PairsLeftToMake,
// NumberOfArrowLeft and GameInProgress carry the progress that the tests compare.
class SpecialStyles : public MainModeScene {
protected:
    void Play(MissionType style, bool tutorial = false) {
        StartLevel(LevelOf(style, tutorial));
        ASSERT_EQ(Gm().CurrentMissionSet.myMissionType, style);
        game.Frames(2);
    }
    /// Carries a card to `to` and lifts the finger there.
    void Carry(EmojiMatchButtonData& card, Vector2 to) {
        Vector2 from = At(card.gameObject());
        game.PressAt(from);
        // The press is already at `from`, so the steps start at 1: from x 100 to x 500 the finger
        // moves to 150, 200 and so on, and the eighth step lands exactly on 500.
        for (int i = 1; i <= 8; ++i) game.MoveTo(from + (to - from) * (float(i) / 8));
        game.ReleaseAt(to);
        game.Frames(2);
    }
    bool Won() { return WaitFor("WinScreen", 6); }
    bool Lost() { return WaitFor("LoseScreen", 6); }
};

// ---- three-connect

TEST_F(SpecialStyles, ThreeConnectTutorialUsesTheStarLayoutAndGoesAtTheFirstTouch) {
    Play(MissionType::Special3ConnectEmoji, true);
    EXPECT_TRUE(game.IsActive("Connect3Tutorial"));
    auto rows = Spawner().ToUseRows3Connect();
    ASSERT_EQ(rows.size(), 3u);
    // By row the ids run 0, 1, 2 on the left, 2, 1, 0 in the middle and 0, 1, 2 on the right, so
    // lines joining equal ids cross: id 0 goes from row 0 to row 2 and back to row 0, while id 1
    // stays on row 1.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[size_t(k)]->EmojiLeftButton->myId, k);
        EXPECT_EQ(rows[size_t(k)]->EmojiMidButton->myId, 2 - k);
        EXPECT_EQ(rows[size_t(k)]->EmojiRightButton->myId, k);
    }
    // A press without a release is enough to hide the tutorial.
    game.Press(rows[0]->EmojiLeftButton->gameObject().Path());
    EXPECT_FALSE(game.IsActive("Connect3Tutorial"));
}

using ThreeConnectPlay = SpecialStyles;

TEST_F(ThreeConnectPlay, RightChainsWinAndAWrongOneLosesOnlyWhenAllSixLinksAreIn) {
    Play(MissionType::Special3ConnectEmoji);
    // Find takes the column first (0 left, 1 middle, 2 right) and then the chain. Each full chain
    // makes two links, so three chains make the six the level needs.
    for (int c = 0; c < 3; ++c) Chain(Find(0, c), Find(1, c), Find(2, c));
    EXPECT_TRUE(Won());

    Play(MissionType::Special3ConnectEmoji);
    // Chain 0 ends in chain 1's right emoji and chain 1 in chain 0's: two wrong links.
    Chain(Find(0, 0), Find(1, 0), Find(2, 1));
    Chain(Find(0, 1), Find(1, 1), Find(2, 0));
    // Wrong links count as made too: two chains put in four of the six links, which leaves 2.
    EXPECT_EQ(Gm().PairsLeftToMake, 2);
    EXPECT_FALSE(game.IsActive("LoseScreen")) << "a wrong link alone does not end the level";
    Chain(Find(0, 2), Find(1, 2), Find(2, 2));
    EXPECT_TRUE(Lost());
    // A wrong link is marked at both its ends, on the right side of the middle emoji and on the
    // left side of the right emoji.
    EXPECT_TRUE(Find(1, 0)->IsWrongRight);
    EXPECT_TRUE(Find(1, 1)->IsWrongRight);
    EXPECT_TRUE(Find(2, 0)->IsWrongLeft);
    EXPECT_TRUE(Find(2, 1)->IsWrongLeft);
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(Find(1, c)->IsWrongLeft) << "left links were right, chain " << c;
    EXPECT_FALSE(Find(1, 2)->IsWrongRight);
}

TEST_F(ThreeConnectPlay, RelinkingAMiddleEmojiReplacesItsLink) {
    Play(MissionType::Special3ConnectEmoji);
    // This chain runs through middle emoji 1 and makes two links, so 6 - 2 = 4 are left.
    Chain(Find(0, 0), Find(1, 1), Find(2, 2));
    EXPECT_EQ(Gm().PairsLeftToMake, 4);
    // Middle emoji 1 gets a new partner on both sides. Its two old links go and two new ones come,
    // so the count is 4 again, and the old partners 0 and 2 must lose their paired flags.
    Chain(Find(0, 1), Find(1, 1), Find(2, 1));
    EXPECT_EQ(Gm().PairsLeftToMake, 4) << "two links replaced, none added";
    EXPECT_FALSE(Find(0, 0)->IsPairedRight);
    EXPECT_FALSE(Find(2, 2)->IsPairedLeft);
}

// ---- match styles

TEST_F(SpecialStyles, BoxMatchWrongCardGlidesBackAndTheRightOnesWinInOrder) {
    Play(MissionType::SpecialMatchEmojisInBox, true);
    EXPECT_TRUE(game.IsActive("BoxMatchTutorial"));
    auto& cards = Spawner().BoxMatchButtonEmojiButtonObjects;
    auto& area = Spawner().BoxMatchStyleArea->gameObject();
    engine::Transform* hand = Spawner().BoxMatchTutorial->transform().Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_LT((At(hand->gameObject()) - At(cards[0]->gameObject())).magnitude(), 5.0f)
        << "the guide points at the card the box takes first, wherever the level put it";
    // Home is noted before the drag, because the card's position afterwards is what gets compared
    // with it.
    Vector2 home = At(cards[1]->gameObject());
    // The box takes the cards in the order 0, 1, 2, so card 1 is wrong as a first drop although it
    // belongs in the box.
    Carry(*cards[1], At(area));
    EXPECT_FALSE(game.IsActive("BoxMatchTutorial"));
    EXPECT_FALSE(cards[1]->IsUsed);
    // A refused card uses up no pair: all three are still to be made.
    EXPECT_EQ(Gm().PairsLeftToMake, 3);
    game.Seconds(1);
    EXPECT_LT((At(cards[1]->gameObject()) - home).magnitude(), 5.0f) << "the card glides back home";
    for (int i = 0; i < 3; ++i) {
        Carry(*cards[size_t(i)], At(area));
        EXPECT_TRUE(cards[size_t(i)]->IsUsed) << i;
        game.Seconds(0.6f);
    }
    EXPECT_TRUE(Won());
}

TEST_F(SpecialStyles, RowMatchFillsEachRowsSlotsInOrderAndSixDropsWin) {
    Play(MissionType::SpecialMatchEmojisInRow);
    auto& cards = Spawner().RowMatchButtonEmojiButtonObjects;
    auto& rows = Spawner().RowMatchStyleArea;
    // Slot 0 of a row holds its header picture, which the drops must leave alone; dropped cards
    // fill the slots from 1 on.
    auto header0 = Spawner().RowMatchShowEmojiObjects0[0]->ToMatchObject0->sprite;
    // Dropped in the wrong row, a card stays in play.
    Carry(*cards[0], At(rows[1]->gameObject()));
    EXPECT_FALSE(cards[0]->IsUsed);
    game.Seconds(1);
    // The cards alternate between the rows: 0, 2 and 4 go to row 0, and 1, 3 and 5 to row 1.
    for (int i = 0; i < 6; ++i) Carry(*cards[size_t(i)], At(rows[size_t(i % 2)]->gameObject()));
    EXPECT_TRUE(Won());
    EXPECT_EQ(Spawner().RowMatchShowEmojiObjects0[0]->ToMatchObject0->sprite, header0);
    EXPECT_EQ(Spawner().RowMatchShowEmojiObjects0[1]->ToMatchObject0->sprite, Gm().CurrentMissionSet.EmojiMatchSetToUse[0].ToUse[0].sprite());
    // The header shifts the slots by one against the pictures: the third card of row 1 has picture
    // index 2 and lands in slot 3.
    EXPECT_EQ(Spawner().RowMatchShowEmojiObjects1[3]->ToMatchObject0->sprite, Gm().CurrentMissionSet.EmojiMatchSetToUse[1].ToUse[2].sprite());
}

TEST_F(SpecialStyles, DarkMatchAreaTakesTheNextCardAndShowsItsPicture) {
    Play(MissionType::SpecialMatchEmojisInDark);
    auto& cards = Spawner().DarkMatchButtonEmojiButtonObjects;
    auto& areas = Spawner().DarkMatchStyleArea;
    Carry(*cards[0], At(areas[0]->gameObject()));
    EXPECT_FALSE(cards[0]->IsUsed) << "area 0 waits for card 1";
    game.Seconds(1);
    for (int i = 0; i < 3; ++i) {
        // Area i takes card (i + 1) mod 3, so areas 0, 1 and 2 take cards 1, 2 and 0.
        Carry(*cards[size_t((i + 1) % 3)], At(areas[size_t(i)]->gameObject()));
        EXPECT_EQ(Spawner().DarkMatchShowEmojiObjects[size_t(i)]->ToMatchObject0->sprite,
                  Gm().CurrentMissionSet.EmojiMatchSetToUse[size_t((i + 1) % 3)].ToUse[0].sprite());
    }
    EXPECT_TRUE(Won());
}

TEST_F(SpecialStyles, ACardReleasedAwayFromEveryAreaOnlyGlidesBack) {
    Play(MissionType::SpecialMatchEmojisInDark);
    auto& card = *Spawner().DarkMatchButtonEmojiButtonObjects[0];
    // This point lies over no area, so the drop is not judged: no pair is used and the level goes
    // on.
    Carry(card, {540, 1700});
    EXPECT_FALSE(card.IsUsed);
    EXPECT_EQ(Gm().PairsLeftToMake, 3);
    EXPECT_TRUE(Gm().GameInProgress);
}

// Tells how a drop was judged by counting the sounds and buzzes it sets off, which also shows a
// drop that was judged twice or should not have been judged at all.
class MatchDrops : public SpecialStyles {
protected:
    // Null until Listen has run; Right and Wrong read through it, so a test must call Listen
    // before either of them.
    engine::NullAudioBackend* sound = nullptr;
    void Listen() { sound = &engine::Audio::UseNull(); }
    // A right drop may play any one of the three clips, so only their sum rises by exactly one per
    // right drop.
    int Right() {
        return sound->CountPlays("CorrectPairedSound1") + sound->CountPlays("CorrectPairedSound2") +
               sound->CountPlays("CorrectPairedSound3");
    }
    int Wrong() { return sound->CountPlays("WrongPairedSound1") + sound->CountPlays("WrongPairedSound2"); }
    // This count belongs to the platform, not to the level, so tests compare it with a value taken
    // beforehand and not with zero.
    int WrongBuzzes() { return platform::Haptics::PlayedCount(platform::HapticPattern::Selection); }
    /// Carries a card fast through the given screen points, lifting the finger at the last: each
    /// move outruns the card, so the pointer is over what lies under it, not over the card.
    void CarryThrough(EmojiMatchButtonData& card, std::vector<Vector2> points) {
        Vector2 from = At(card.gameObject());
        game.PressAt(from);
        for (Vector2 to : points) {
            // Each leg has just two moves, one to its midpoint and one onto the point itself;
            // `from` then moves on, so the next leg starts where this one ended.
            for (int i = 1; i <= 2; ++i) game.MoveTo(from + (to - from) * (float(i) / 2));
            from = to;
        }
        game.ReleaseAt(from);
        game.Frames(2);
    }
    // Finds the row by its id, not by its place in the list. An id that no row has gives the first
    // row, so the list must not be empty.
    EmojiMatchAreaScript& RowOf(int id) {
        for (auto& a : Spawner().RowMatchStyleArea)
            if (a->myAreaId == id) return *a;
        return *Spawner().RowMatchStyleArea[0];
    }
    // The first card that is neither placed nor hidden, or null once none is left, which callers
    // check before using it.
    EmojiMatchButtonData* NextRowCard() {
        for (auto& c : Spawner().RowMatchButtonEmojiButtonObjects)
            if (!c->IsUsed && c->gameObject().activeInHierarchy()) return c.get();
        return nullptr;
    }
};

TEST_F(MatchDrops, RowMatchShowsOnlyTheNextCardInOrderAndPlacesTheCardDropped) {
    Play(MissionType::SpecialMatchEmojisInRow);
    auto& cards = Spawner().RowMatchButtonEmojiButtonObjects;
    ASSERT_EQ(cards.size(), 6u);
    // Cards placed so far in each row, indexed by the card's myId.
    int filled[2] = {0, 0};
    for (size_t k = 0; k < cards.size(); ++k) {
        // In round k the earlier cards are used and the later ones still inactive, so the list
        // must hold k and nothing else.
        std::vector<size_t> shown;
        for (size_t i = 0; i < cards.size(); ++i)
            if (!cards[i]->IsUsed && cards[i]->gameObject().activeInHierarchy()) shown.push_back(i);
        ASSERT_EQ(shown, std::vector<size_t>{k}) << "only card " << k << " is in play";
        EmojiMatchButtonData& card = *cards[k];
        // Read before the drop, so the comparison does not depend on what the drop does to the
        // card itself.
        const auto picture = card.myShowImage->sprite;
        Carry(card, At(RowOf(card.myId).gameObject()));
        ASSERT_TRUE(card.IsUsed) << "card " << k;
        auto& slots = card.myId ? Spawner().RowMatchShowEmojiObjects1 : Spawner().RowMatchShowEmojiObjects0;
        // The count goes up before it is used as an index, so a row's first card is looked for in
        // slot 1, past the header in slot 0, and its second card in slot 2.
        EXPECT_EQ(slots[size_t(++filled[card.myId])]->ToMatchObject0->sprite, picture) << "the row shows the card dropped";
    }
    EXPECT_TRUE(Won());
}

TEST_F(MatchDrops, ACardCarriedAcrossAnotherRowIsJudgedOnlyWhereItIsLetGo) {
    Play(MissionType::SpecialMatchEmojisInRow);
    Listen();
    // Place cards until the next one belongs to the row beyond the other one, seen from the cards.
    EmojiMatchButtonData* card = nullptr;
    for (int placed = 0; placed < 2; ++placed) {
        card = NextRowCard();
        ASSERT_NE(card, nullptr);
        const float own = At(RowOf(card->myId).gameObject()).y, other = At(RowOf(1 - card->myId).gameObject()).y;
        const float from = At(card->gameObject()).y;
        // Stops at a card whose own row is the farther one, since only then does the way there
        // lead across the other row. With the card at y 400 and rows at 1000 and 1300, a card for
        // the row at 1300 fits, as 900 > 600.
        if (std::fabs(own - from) > std::fabs(other - from)) break;
        Carry(*card, At(RowOf(card->myId).gameObject()));
        ASSERT_TRUE(card->IsUsed);
        // Cleared after placing, so that the check below the loop fails if no card fitted, instead
        // of going on with a used one.
        card = nullptr;
    }
    ASSERT_NE(card, nullptr) << "rows alternate, so one of two cards goes to the far row";
    // Taken after the loop, which may already have placed a card and played its sound; the checks
    // below count only what the next drag adds.
    const int right = Right(), wrong = Wrong(), buzzes = WrongBuzzes(), left = Gm().PairsLeftToMake;
    CarryThrough(*card, {At(RowOf(1 - card->myId).gameObject()), At(RowOf(card->myId).gameObject())});
    EXPECT_TRUE(card->IsUsed);
    EXPECT_EQ(Gm().PairsLeftToMake, left - 1);
    EXPECT_EQ(Right(), right + 1);
    EXPECT_EQ(Wrong(), wrong) << "the row it only passed over judged it";
    EXPECT_EQ(WrongBuzzes(), buzzes);

    // Across a row and let go away from both: no drop at all.
    card = NextRowCard();
    ASSERT_NE(card, nullptr);
    // Passes over both rows, the card's own among them, and ends on neither. The counts must stay
    // as the last drop left them.
    CarryThrough(*card, {At(RowOf(0).gameObject()), At(RowOf(1).gameObject()), {540, 1750}});
    EXPECT_FALSE(card->IsUsed);
    EXPECT_EQ(Right(), right + 1);
    EXPECT_EQ(Wrong(), wrong);
}

TEST_F(MatchDrops, AfterAWrongDropTheCardIsStillInHandAndAFingerLetGoOverItsAreaPlacesIt) {
    Play(MissionType::SpecialMatchEmojisInDark);
    Listen();
    auto& card = *Spawner().DarkMatchButtonEmojiButtonObjects[0];
    EmojiMatchAreaScript *own = nullptr, *other = nullptr;
    // The conditional picks which pointer to assign: the area with the card's id goes to `own`,
    // the rest go to `other`, where the last one found stays.
    for (auto& a : Spawner().DarkMatchStyleArea) (a->myAreaId == card.myId ? own : other) = a.get();
    ASSERT_TRUE(own && other);
    Carry(card, At(other->gameObject()));
    EXPECT_EQ(Wrong(), 1);
    EXPECT_FALSE(card.IsUsed);
    // Gives the card time to glide home, so that the press below meets the area and not the card.
    game.Seconds(1);
    const Vector2 area = At(own->gameObject());
    // The finger never touches the card here: pressing and releasing on its area is enough,
    // because the card from the wrong drop is still the one in hand.
    game.PressAt(area);
    game.ReleaseAt(area);
    game.Frames(2);
    EXPECT_TRUE(card.IsUsed);
    EXPECT_EQ(Right(), 1);
    EXPECT_EQ(Gm().PairsLeftToMake, 2);
}

// ---- hide and show

TEST_F(SpecialStyles, HideAndShowTwoDifferentCardsTurnBackAndPairsWin) {
    Play(MissionType::SpecialHideAndShowEmoji, true);
    EXPECT_TRUE(game.IsActive("HideAndShowTutorial"));
    auto& left = Spawner().HideAndShowEmojiButtonObjectsLeftSide;
    auto& right = Spawner().HideAndShowEmojiButtonObjectsRightSide;
    game.Click(left[0]->gameObject().Path());
    EXPECT_FALSE(game.IsActive("HideAndShowTutorial"));
    // Both cards are from the left side and show different pictures, so they cannot be a pair.
    game.Click(left[1]->gameObject().Path());
    game.Frames(3);
    // True only when neither card is in show mode; one card left open fails the check.
    EXPECT_TRUE(left[0]->IsInShowMode || left[1]->IsInShowMode ? false : true) << "both turn face down";
    // Turning back takes time, and the cards can be tapped again only when it is done. The pairs
    // below use these same cards, so they must wait for it.
    game.Seconds(1.2f);
    EXPECT_TRUE(left[0]->myButton->interactable && left[1]->myButton->interactable);
    EXPECT_TRUE(game.IsActive(left[0]->gameObject().Path() + "/CardBack"));
    // Right card i shows picture (i + 1) mod 3.
    for (int id = 0; id < 3; ++id) {
        game.Click(left[size_t(id)]->gameObject().Path());
        // The rule above turned round: picture id is on right card (id + 2) mod 3. For id 0 that
        // is right card 2, which shows (2 + 1) mod 3 = 0.
        game.Click(right[size_t((id + 2) % 3)]->gameObject().Path());
        game.Frames(2);
    }
    EXPECT_TRUE(Won());
}

TEST_F(SpecialStyles, HideAndShowTappingTheSameCardTwiceIsNoPair) {
    Play(MissionType::SpecialHideAndShowEmoji);
    auto& card = *Spawner().HideAndShowEmojiButtonObjectsLeftSide[0];
    game.PressAt(At(card.gameObject()));
    game.ReleaseAt(At(card.gameObject()));
    // The second tap on the same card. It matches itself in picture, yet it must neither count as
    // a pair nor be used up.
    game.Click(card.gameObject().Path());
    game.Frames(3);
    EXPECT_EQ(Gm().PairsLeftToMake, 3);
    EXPECT_FALSE(card.IsUsed);
}

// ---- arrow open

class ArrowPlay : public SpecialStyles {
protected:
    // A copy of the list in board order, row by row from the top: in a grid of three, tiles 0, 3
    // and 6 form the left column.
    std::vector<EmojiArrowOpenButtonData*> Tiles() {
        std::vector<EmojiArrowOpenButtonData*> out;
        for (auto& t : Spawner().AllArrowObjects) out.push_back(t.get());
        return out;
    }
    void Tap(EmojiArrowOpenButtonData* t) {
        game.ClickAt(At(t->gameObject()));
        game.Frames(3);
    }
    /// An arrow level played on `grid` instead of its authored one.
    void PlayGrid(const EmojiButtonArrowOpenShowDataScriptable& grid) {
        const int level = LevelOf(MissionType::SpecialArrowEmojiOpen, false);
        // Replaces the grid in the loaded mission data, so MissionDataManager must already exist.
        // It has to happen before the scene loads, because the board is built from this data then.
        // Levels count from 1, hence the - 1.
        MissionDataManager::instance->AllMissionsSet[size_t(level - 1)].LevelData.EmojiArrowOpenSetToUse = grid;
        GameDataHandler::instance->SetCurrentLevel(level);
        // Makes the scene start the level at once instead of waiting in the menu.
        GameplayManager::ShouldStartGameplay = true;
        game.LoadScene(kGameArea);
        game.Frames(3);
    }
};

TEST_F(ArrowPlay, BlockedTileShakesAndStaysFreeTileLeavesLastTileWins) {
    Play(MissionType::SpecialArrowEmojiOpen, true);
    auto tiles = Tiles();
    const int n = Spawner().GridValue;
    ASSERT_EQ(int(tiles.size()), n * n);
    EmojiArrowOpenButtonData* blocked = nullptr;
    for (auto* t : tiles)
        if (!t->IsFrontClear) blocked = t;
    ASSERT_NE(blocked, nullptr) << "the tutorial grid has a blocked tile";
    const Vector2 stays = At(blocked->gameObject());
    Tap(blocked);
    EXPECT_FALSE(blocked->IsMoving);
    EXPECT_EQ(At(blocked->gameObject()), stays);
    // A tap on a blocked tile must not count as an arrow gone.
    EXPECT_EQ(Gm().NumberOfArrowLeft, n * n);
    // Clear the grid tapping only free tiles, as the guide does.
    for (int guard = 0; guard < n * n * 3 && Gm().GameInProgress; ++guard) {
        // Taps one free tile per round and then looks at the list afresh, since every tile that
        // leaves can free others. The limit of 3 * n * n rounds, 27 for a grid of three, ends the
        // loop on a stuck board, and the win check then fails.
        for (auto* t : Tiles())
            if (!t->IsMoving && t->myButton->interactable && t->IsFrontClear) {
                Tap(t);
                // The last tap ends the game, and from then on the tile need not be marked as
                // moving, so either outcome is accepted.
                EXPECT_TRUE(t->IsMoving || !Gm().GameInProgress);
                break;
            }
    }
    EXPECT_TRUE(Won());
}

TEST_F(ArrowPlay, GuideStepsThroughThreeTapsAndHidesAtTheFourth) {
    Play(MissionType::SpecialArrowEmojiOpen, true);
    for (int taps = 1; taps <= 4; ++taps) {
        EXPECT_TRUE(game.IsActive("ArrowOpenTutorial")) << "before tap " << taps;
        for (auto* t : Tiles())
            if (!t->IsMoving && t->IsFrontClear) {
                Tap(t);
                break;
            }
        // The index goes up by one per tap of a free tile. The guide is still there before the
        // fourth tap and gone after it.
        EXPECT_EQ(Spawner().ArrowOpenTutorialIndex, taps);
    }
    EXPECT_FALSE(game.IsActive("ArrowOpenTutorial"));
}

TEST_F(ArrowPlay, ATileBlockedByTwoStaysBlockedUntilBothHaveLeft) {
    using D = ArrowDirectionType;
    // The bottom-left tile looks up past two tiles that point left, out of its way one by one.
    EmojiButtonArrowOpenShowDataScriptable grid;
    // Each entry of ColumnData is one row of the board, so this gives the left column Left, Left,
    // Up from top to bottom, with Right in the other two columns.
    for (auto first : {D::Left, D::Left, D::Up}) grid.ColumnData.push_back({{first, D::Right, D::Right}});
    PlayGrid(grid);
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 9u);
    EmojiArrowOpenButtonData *top = tiles[0], *middle = tiles[3], *bottom = tiles[6];
    EXPECT_FALSE(bottom->IsFrontClear);
    // The nearer blocker goes first and the top tile stays, which is the case that a board
    // forgetting the second blocker would get wrong.
    Tap(middle);
    EXPECT_TRUE(middle->IsMoving);
    game.Frames(3);
    EXPECT_FALSE(bottom->IsFrontClear) << "the top tile still blocks";
    Tap(bottom);
    EXPECT_FALSE(bottom->IsMoving);
    Tap(top);
    game.Frames(3);
    EXPECT_TRUE(bottom->IsFrontClear) << "a tile that has been sent flying no longer blocks";
    Tap(bottom);
    EXPECT_TRUE(bottom->IsMoving);
}

// Where the arrow's white ink lies in a tile as drawn, from the tile's centre (y up): an arrow's
// head carries more ink than its tail, so this points the way the arrow is drawn.
Vector2 InkDirection(SDL_Surface& shot, Vector2 centre, float half) {
    double sx = 0, sy = 0;
    long n = 0;
    for (int dy = -int(half); dy <= int(half); ++dy)
        for (int dx = -int(half); dx <= int(half); ++dx) {
            // Screen y runs up from the bottom of a picture 1920 high, while its rows run down.
            // For a centre at y 1500 and dy 10 this reads row 420 - 10 = 410, ten above the
            // centre, so the sums stay in y-up terms.
            const int x = int(std::lround(centre.x)) + dx, y = int(std::lround(1920 - centre.y)) - dy;
            // A tile near the edge can reach past the picture; those points are skipped, not read.
            if (x < 0 || y < 0 || x >= shot.w || y >= shot.h) continue;
            // Takes four bytes per pixel, and uses the pitch for the row length because rows may
            // be padded.
            const auto* p = static_cast<const Uint8*>(shot.pixels) + y * shot.pitch + x * 4;
            // The same limit holds for all three colour bytes, so it does not matter whether red
            // or blue comes first.
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) sx += dx, sy += dy, ++n;
        }
    // With no white found the result is zero instead of a division by zero, and the caller's check
    // on the length turns that into a failure.
    return n ? Vector2{float(sx / double(n)), float(sy / double(n))} : Vector2{0, 0};
}

TEST_F(ArrowPlay, ArrowsPointTheWayTheirTilesFlyInTheSoftwareRenderer) {
    using D = ArrowDirectionType;
    // Four tiles, each with a free way out: one of every direction.
    EmojiButtonArrowOpenShowDataScriptable grid;
    // Up and Right form the top row, Left and Down the bottom one, so each arrow points straight
    // off the board.
    grid.ColumnData = {{{D::Up, D::Right}}, {{D::Left, D::Down}}};
    PlayGrid(grid);
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // The picture must be taken before the first tap, while the tiles still rest where their
    // positions say.
    auto shot = game.Picture();
    ASSERT_TRUE(shot);
    // Looks at the middle 40 percent of a cell in each direction, which keeps the neighbouring
    // tiles out of the sample. A cell of 400 gives 80 to either side of the centre.
    const float half = EmojiButtonSpawnerManager::MakeCellSize(2) * 0.2f;
    std::vector<Vector2> drawn, start;
    for (auto* t : tiles) {
        drawn.push_back(InkDirection(*shot, At(t->gameObject()), half));
        start.push_back(At(t->gameObject()));
    }
    for (auto* t : tiles) Tap(t);
    game.Frames(4);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Vector2 flight = At(tiles[i]->gameObject()) - start[i];
        // A direction means little for a tile that has hardly moved, so the distance is checked
        // before the vector is normalized.
        ASSERT_GT(flight.magnitude(), 20.0f) << tiles[i]->gameObject().name << " flies";
        ASSERT_GT(drawn[i].magnitude(), 2.0f) << tiles[i]->gameObject().name << " shows an arrow";
        // A dot product above 0.9 allows about 26 degrees between the two directions; an arrow
        // turned by a quarter would give about 0.
        EXPECT_GT(Vector2::Dot(drawn[i].normalized(), flight.normalized()), 0.9f)
            << tiles[i]->gameObject().name << " is drawn pointing (" << drawn[i].x << ", " << drawn[i].y << ") but flies ("
            << flight.x << ", " << flight.y << ")";
    }
}

// Every authored grid is cleared on the board itself, tapping only tiles the board calls free:
// the content checker's rule and the board's contacts agree.
TEST_F(ArrowPlay, EveryAuthoredGridClearsOnTheBoard) {
    engine::World::Reset();
    // Loaded only so that MissionDataManager exists and its list of levels can be read.
    game.LoadScene(kGameArea);
    game.Frames(1);
    std::vector<int> levels;
    auto& list = MissionDataManager::instance->AllMissionsSet;
    // Notes the level numbers, index + 1, before any level starts, so the loop below does not need
    // the list while scenes are reloaded.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].LevelData.myMissionType == MissionType::SpecialArrowEmojiOpen) levels.push_back(int(i) + 1);
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        StartLevel(level);
        game.Frames(2);
        const int n = Spawner().GridValue;
        // Every tap here must send a tile off, so n * n taps are enough to clear the board.
        for (int taps = 0; taps < n * n && Gm().GameInProgress; ++taps) {
            // Any free tile will do, as a tile that leaves only opens ways for others. Finding
            // none while the game still runs means the grid cannot be cleared.
            EmojiArrowOpenButtonData* free = nullptr;
            for (auto* t : Tiles())
                if (!free && !t->IsMoving && t->myButton->interactable && t->IsFrontClear) free = t;
            ASSERT_NE(free, nullptr) << "level " << level << " locked after " << taps << " taps";
            Tap(free);
        }
        EXPECT_TRUE(Won()) << "level " << level;
    }
}

// ---- all styles

class HelpsOnSpecialLevels : public SpecialStyles, public ::testing::WithParamInterface<MissionType> {};

std::string StyleName(const ::testing::TestParamInfo<MissionType>& info) {
    // Indexed by the value of MissionType, so the names must keep the order of that enum, and a
    // new style needs a name here. GoogleTest accepts only letters, digits and underscores in them
    // and wants each one unique within a suite.
    static const char* names[] = {"Normal", "Box", "Row", "Dark", "HideAndShow", "ThreeConnect", "Arrow"};
    return names[int(info.param)];
}

TEST_P(HelpsOnSpecialLevels, AreHidden) {
    Play(GetParam());
    EXPECT_FALSE(game.IsActive("HintBtn"));
    EXPECT_FALSE(game.IsActive("AutoSolverBtn"));
    EXPECT_FALSE(game.IsActive("BoardHint"));
}

// Normal is left out: its board does show BoardHint.
INSTANTIATE_TEST_SUITE_P(Styles, HelpsOnSpecialLevels,
                         ::testing::Values(MissionType::SpecialMatchEmojisInBox, MissionType::SpecialMatchEmojisInRow,
                                           MissionType::SpecialMatchEmojisInDark, MissionType::SpecialHideAndShowEmoji,
                                           MissionType::Special3ConnectEmoji, MissionType::SpecialArrowEmojiOpen),
                         StyleName);

// ---- one instruction on a board

struct InstructionCase {
    MissionType style;
    bool fromPlay; // started by the menu's PLAY, or straight from a reload as after a won level
};

std::string InstructionCaseName(const ::testing::TestParamInfo<InstructionCase>& info) {
    // StyleName expects the info of a plain style, so one is made from the case's style and index.
    // The ending keeps names apart where a style is listed twice, as in DarkFromPlay and
    // DarkAfterAReload.
    return StyleName({info.param.style, info.index}) + (info.param.fromPlay ? "FromPlay" : "AfterAReload");
}

class TwoInstructionsOnOneBoard : public SpecialStyles, public ::testing::WithParamInterface<InstructionCase> {
protected:
    void Open(MissionType style) {
        // Special styles use their tutorial level, because the caption band under test belongs to
        // the tutorial; the normal style has no such need.
        const int level = LevelOf(style, style != MissionType::Normal);
        if (!GetParam().fromPlay) {
            StartLevel(level);
        } else {
            engine::World::Reset();
            // Set after the world is reset and before the scene loads, so that the starting scene
            // finds them.
            engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
            engine::PlayerPrefs::SetInt("_Level", level);
            // Keeps the game in the menu, so that the level starts by the click on PLAY and not by
            // itself.
            game::GameplayManager::ShouldStartGameplay = false;
            game.LoadScene(kGameArea);
            game.Frames(2);
            game.Click("BtnPlayMode_Main");
        }
        game.Frames(3);
        ASSERT_TRUE(Gm().GameInProgress);
        ASSERT_EQ(Gm().CurrentMissionSet.myMissionType, style);
    }
    /// The texts shown on the level screen now, each with how often it shows.
    std::map<std::string, int> TextsShown() {
        std::map<std::string, int> seen;
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
            // Stops at an inactive object without visiting its children, which may be active
            // themselves but are not on screen.
            if (!o.activeSelf()) return;
            // Counts by the text and not by the object, so two labels with the same words give 2,
            // which is how a doubled instruction shows up. Disabled and empty texts do not count.
            if (auto* t = o.GetComponent<engine::Text>(); t && t->isActiveAndEnabled() && !t->text.empty()) ++seen[t->text];
            for (engine::Transform* c : o.transform().children()) visit(c->gameObject());
        };
        visit(*Gm().GameAreaObject);
        return seen;
    }
};

TEST_P(TwoInstructionsOnOneBoard, ABoardShowsItsOwnCaptionOnceAndTheBandCoversNothing) {
    const MissionType style = GetParam().style;
    Open(style);
    EXPECT_EQ(game.IsActive("BoardHint"), style == MissionType::Normal) << "the normal board's caption";
    for (const auto& [text, times] : TextsShown()) EXPECT_EQ(times, 1) << "\"" << text << "\" shows " << times << " times";
    // The rest is about the tutorial's band, which the normal board does not have.
    if (style == MissionType::Normal) return;

    engine::GameObject* band = nullptr;
    std::function<void(engine::GameObject&)> find = [&](engine::GameObject& o) {
        if (!o.activeSelf()) return;
        if (o.name == "CaptionBand") band = &o;
        for (engine::Transform* c : o.transform().children()) find(c->gameObject());
    };
    find(*Gm().GameAreaObject);
    ASSERT_NE(band, nullptr) << "the tutorial level shows no band";
    const engine::Rect b = testing_support::ScreenRect(*band);
    // The band's parent holds the tutorial's own parts. They are left out of the check below,
    // since the band may well lie over them.
    const engine::GameObject& overlay = band->transform().parent()->gameObject();
    // What the band must leave in sight: the progress points and the timer above the board, and
    // every piece of the board a player touches.
    std::vector<const engine::GameObject*> clear;
    for (const auto& p : Gm().ToShowLevelPoints) clear.push_back(&p->gameObject());
    if (game.IsActive("TimerBase")) clear.push_back(&game.Object("TimerBase"));
    // A graphic that takes raycasts is one the player can touch, so new kinds of pieces are
    // checked without being listed here.
    for (auto* g : Gm().GameAreaObject->GetComponentsInChildren<engine::Graphic>())
        if (g->raycastTarget && g->gameObject().name != "GameAreaTouch" && !g->transform().IsChildOf(&overlay.transform()))
            clear.push_back(&g->gameObject());
    for (const engine::GameObject* o : clear)
        EXPECT_FALSE(testing_support::Overlap(b, testing_support::ScreenRect(*o))) << "the band covers " << o->Path();
}

// Every style is opened from PLAY, and Dark and Row are opened after a reload as well.
INSTANTIATE_TEST_SUITE_P(
    Styles, TwoInstructionsOnOneBoard,
    ::testing::Values(InstructionCase{MissionType::Normal, true}, InstructionCase{MissionType::SpecialMatchEmojisInBox, true},
                      InstructionCase{MissionType::SpecialMatchEmojisInRow, true},
                      InstructionCase{MissionType::SpecialMatchEmojisInDark, true},
                      InstructionCase{MissionType::SpecialHideAndShowEmoji, true},
                      InstructionCase{MissionType::Special3ConnectEmoji, true},
                      InstructionCase{MissionType::SpecialArrowEmojiOpen, true},
                      InstructionCase{MissionType::SpecialMatchEmojisInDark, false},
                      InstructionCase{MissionType::SpecialMatchEmojisInRow, false}),
    InstructionCaseName);
// ---- where the answers sit

// Where a level's answers sit on its board, as a player sees them: which card goes where.
class AnswerPlaces : public SpecialStyles, public ::testing::WithParamInterface<MissionType> {
protected:
    /// Ranks of the objects by screen x (or by height, top first).
    template <class Refs> std::vector<int> Ranks(const Refs& refs, bool byHeight) {
        // Heights are negated, so that the highest object has the smallest key and gets rank 0,
        // just as the leftmost one does.
        std::vector<float> keys;
        for (auto& r : refs) keys.push_back(byHeight ? -At(r->gameObject()).y : At(r->gameObject()).x);
        std::vector<int> rank;
        // An object's rank is the number of keys smaller than its own: x of 700, 100 and 400 give
        // ranks 2, 0 and 1. The order of the input is kept, and equal keys share a rank.
        for (float k : keys) rank.push_back(int(std::count_if(keys.begin(), keys.end(), [k](float o) { return o < k; })));
        return rank;
    }
    // Puts the layout into a short string, so that two levels can be compared by their answers
    // alone. Only the styles with a case here may be parameters of this fixture.
    std::string Answers() {
        std::string out;
        auto& s = Spawner();
        switch (GetParam()) {
        case MissionType::SpecialMatchEmojisInBox: // left to right, the order the box takes the cards
            for (int r : Ranks(s.BoxMatchButtonEmojiButtonObjects, false)) out += char('0' + r);
            break;
        case MissionType::SpecialMatchEmojisInDark: { // the place of the card each area takes, areas left to right
            auto cards = Ranks(s.DarkMatchButtonEmojiButtonObjects, false), areas = Ranks(s.DarkMatchStyleArea, false);
            out.assign(3, '?');
            // Writes at the area's rank the rank of the card it takes, using the area's id as the
            // card's index. If the leftmost area takes card 1 and that card is the rightmost, the
            // string starts with 2.
            for (size_t a = 0; a < 3; ++a) out[size_t(areas[a])] = char('0' + cards[size_t(s.DarkMatchStyleArea[a]->myAreaId)]);
            break;
        }
        case MissionType::SpecialMatchEmojisInRow: // the row the first card goes to: top or bottom
            // There are two rows, so rank 0 is the top one and rank 1 the bottom one.
            out = Ranks(s.RowMatchStyleArea, true)[size_t(s.RowMatchButtonEmojiButtonObjects[0]->myId)] ? "bottom" : "top";
            break;
        case MissionType::SpecialHideAndShowEmoji: { // for each left card, top first, the height of its twin
            auto left = Ranks(s.HideAndShowEmojiButtonObjectsLeftSide, true), right = Ranks(s.HideAndShowEmojiButtonObjectsRightSide, true);
            out.assign(3, '?');
            // Looks for the right card with the same id. If the top left card has its twin at the
            // bottom right, the string starts with 2; a left card without a twin keeps its
            // question mark.
            for (size_t l = 0; l < 3; ++l)
                for (size_t r = 0; r < 3; ++r)
                    if (s.HideAndShowEmojiButtonObjectsRightSide[r]->myId == s.HideAndShowEmojiButtonObjectsLeftSide[l]->myId)
                        out[size_t(left[l])] = char('0' + right[r]);
            break;
        }
        default: break;
        }
        return out;
    }
};

TEST_P(AnswerPlaces, ChangeFromLevelToLevelAndStayPutOnTheSameLevel) {
    engine::World::Reset();
    game.LoadScene(kGameArea);
    game.Frames(1);
    std::vector<int> levels;
    const auto& list = MissionDataManager::instance->AllMissionsSet;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].LevelData.myMissionType == GetParam()) levels.push_back(int(i) + 1);
    // With very few levels, equal places could be mere chance, so the style must have at least
    // four.
    ASSERT_GE(levels.size(), 4u);
    std::map<int, std::string> answers;
    std::set<std::string> seen;
    for (int level : levels) {
        StartLevel(level);
        answers[level] = Answers();
        seen.insert(answers[level]);
    }
    // Asks only that not all levels are alike; two levels of a style may still share a layout.
    EXPECT_GE(seen.size(), 2u) << "every level of the style has its answers in the same places: " << *seen.begin();
    // By now other levels have been played in between, so equal answers show that the places
    // follow from the level and not from the order of play or a fresh draw.
    for (int level : {levels.front(), levels.back()}) {
        StartLevel(level);
        EXPECT_EQ(Answers(), answers[level]) << "level " << level << " played again";
    }
}

// Lists the four styles that Answers can describe; three-connect and arrow levels have no case
// there.
INSTANTIATE_TEST_SUITE_P(Styles, AnswerPlaces,
                         ::testing::Values(MissionType::SpecialMatchEmojisInBox, MissionType::SpecialMatchEmojisInRow,
                                           MissionType::SpecialMatchEmojisInDark, MissionType::SpecialHideAndShowEmoji),
                         StyleName);

} // namespace scenario
