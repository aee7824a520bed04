/*
 * Audits a loaded catalogue and returns one readable line per problem, leaving the catalogue as it
 * is. CheckLevelCatalogue runs the same lambda over the main and the repeating list to test each
 * level by itself: pair count, repeated pictures, arrow grid and glyphs. OnOneBoard picks the
 * pictures that must differ for the level's style. The loader's skipped records are added next,
 * and CheckMix comes last to judge how the main list as a whole spreads its special styles.
 */
#include "shell/level_catalogue_check.hpp"

#include <map>
#include <set>

#include "engine/render/sprite.hpp"
#include "shell/arrow_grid_rule.hpp"

namespace game {

namespace {

constexpr MissionType kSpecial[] = {MissionType::SpecialMatchEmojisInBox, MissionType::SpecialMatchEmojisInRow,
                                    MissionType::SpecialMatchEmojisInDark, MissionType::SpecialHideAndShowEmoji,
                                    MissionType::Special3ConnectEmoji, MissionType::SpecialArrowEmojiOpen};
// Both are level numbers counted from 1, while the lists are indexed from 0: level 30 sits at
// index 29 and level 10 at index 9.
constexpr int kAllStylesBy = 30, kMixFrom = 10;

// The pictures a board shows as different things. The dark board shows each card's own shape
// as its target and the memory board each picture once per column: the style asks for those.
std::vector<const EmojiPicture*> OnOneBoard(const MissionDataSetInfo& d) {
    // The pointers lead into `d`, so the result is valid only while that record lives unchanged.
    std::vector<const EmojiPicture*> out;
    // Takes at most the first n pictures; a shorter list gives what it has and is not reported
    // here.
    auto take = [&](const std::vector<EmojiPicture>& list, size_t n) {
        for (size_t i = 0; i < n && i < list.size(); ++i) out.push_back(&list[i]);
    };
    const auto& m = d.EmojiMatchSetToUse;
    switch (d.myMissionType) {
    case MissionType::Normal:
        for (auto& p : d.EmojiSetsToUse) out.push_back(&p.LeftSide), out.push_back(&p.RightSide);
        break;
    case MissionType::SpecialMatchEmojisInBox:
        // Up to three sets with two targets and one movable picture each, so at most nine pictures
        // that must all differ.
        for (size_t i = 0; i < 3 && i < m.size(); ++i) take(m[i].ToShowOnly, 2), take(m[i].ToUse, 1);
        break;
    case MissionType::SpecialMatchEmojisInRow:
        // Up to two sets with one target and three movable pictures each, at most eight.
        for (size_t i = 0; i < 2 && i < m.size(); ++i) take(m[i].ToShowOnly, 1), take(m[i].ToUse, 3);
        break;
    case MissionType::SpecialMatchEmojisInDark:
        for (size_t i = 0; i < 3 && i < m.size(); ++i) take(m[i].ToUse, 1);
        break;
    case MissionType::SpecialHideAndShowEmoji:
        if (!m.empty()) take(m[0].ToUse, 3);
        break;
    case MissionType::Special3ConnectEmoji:
        for (auto& c : d.Emoji3ConnectSetToUse) out.push_back(&c.LeftSide), out.push_back(&c.MidSide), out.push_back(&c.RightSide);
        break;
    case MissionType::SpecialArrowEmojiOpen: break;
    }
    return out;
}

// How the authored list brings in the special styles: each by level 30, its first level with
// the tutorial; from level 10 on a quarter or more special, never one style twice in a row.
void CheckMix(const std::vector<LevelDataScriptable>& levels, std::vector<std::string>& problems) {
    for (MissionType style : kSpecial) {
        // The list size stands for "not found"; once a hit replaces it, the loop condition ends
        // the search, so the earliest level is kept.
        size_t first = levels.size();
        for (size_t i = 0; i < levels.size() && first == levels.size(); ++i)
            if (levels[i].LevelData.myMissionType == style) first = i;
        const std::string name = "style " + std::to_string(int(style));
        // Only one of the three findings is reported per style: a style first seen at index 30,
        // which is level 31, counts as late and its tutorial is not looked at.
        if (first == levels.size()) problems.push_back(name + " has no level");
        else if (first >= size_t(kAllStylesBy)) problems.push_back(name + " first comes after level " + std::to_string(kAllStylesBy));
        else if (!levels[first].LevelData.ShowSpecialTutorial)
            problems.push_back("AllMissionsSet[" + std::to_string(first) + "] (" + levels[first].name + "): the first level of " + name +
                               " does not show its tutorial");
    }
    // Each level is compared with the one before it, so three in a row give two messages.
    for (size_t i = 1; i < levels.size(); ++i) {
        const MissionType t = levels[i].LevelData.myMissionType;
        if (t != MissionType::Normal && levels[i - 1].LevelData.myMissionType == t)
            problems.push_back("AllMissionsSet[" + std::to_string(i) + "] (" + levels[i].name + "): the same special style twice in a row");
    }
    size_t special = 0, counted = 0;
    for (size_t i = kMixFrom - 1; i < levels.size(); ++i, ++counted)
        if (levels[i].LevelData.myMissionType != MissionType::Normal) ++special;
    // Multiplying avoids the rounding of an integer division: 5 special of 21 gives 20 < 21 and is
    // reported, 5 of 20 gives 20 < 20 and passes. With fewer than ten levels nothing is counted or
    // judged.
    if (counted > 0 && special * 4 < counted)
        problems.push_back("from level " + std::to_string(kMixFrom) + " on only " + std::to_string(special) + " of " +
                           std::to_string(counted) + " levels are special (a quarter at least)");
}

} // namespace

std::vector<std::string> CheckLevelCatalogue(const LevelCatalogue& catalogue) {
    std::vector<std::string> problems;
    std::map<std::string, bool> drawable; // emoji -> colour glyph, checked once each
    auto check = [&](const std::string& listName, const std::vector<LevelDataScriptable>& levels) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            std::string where = listName + "[" + std::to_string(i) + "] (" + level.name + ")";
            const auto& d = level.LevelData;
            // Feeds the glyph test below and is wider than OnOneBoard: match sets and chains are
            // gathered whatever the style, including entries past those a board takes.
            std::vector<const EmojiPicture*> pictures;
            if (d.myMissionType == MissionType::Normal) {
                if (d.EmojiSetsToUse.size() < 2 || d.EmojiSetsToUse.size() > 5)
                    problems.push_back(where + ": a normal level has 2 to 5 pairs, this one " + std::to_string(d.EmojiSetsToUse.size()));
                for (auto& p : d.EmojiSetsToUse) {
                    pictures.push_back(&p.LeftSide);
                    pictures.push_back(&p.RightSide);
                }
            }
            for (auto& m : d.EmojiMatchSetToUse) {
                for (auto& p : m.ToShowOnly) pictures.push_back(&p);
                for (auto& p : m.ToUse) pictures.push_back(&p);
            }
            for (auto& c : d.Emoji3ConnectSetToUse) {
                pictures.push_back(&c.LeftSide);
                pictures.push_back(&c.MidSide);
                pictures.push_back(&c.RightSide);
            }
            std::set<std::string> seen;
            // The emoji is compared, not the name, so two differently named pictures with the same
            // emoji clash.
            for (const EmojiPicture* p : OnOneBoard(d))
                if (!seen.insert(p->emoji).second)
                    problems.push_back(where + ": picture \"" + p->name + "\" (" + p->emoji + ") is used twice");
            if (d.myMissionType == MissionType::SpecialArrowEmojiOpen) {
                const size_t n = d.EmojiArrowOpenSetToUse.ColumnData.size();
                if (n < 3 || n > 6) problems.push_back(where + ": an arrow grid is 3x3 to 6x6, this one " + std::to_string(n) + "x" + std::to_string(n));
                if (!ArrowGridCanBeCleared(d.EmojiArrowOpenSetToUse)) problems.push_back(where + ": the arrow grid cannot be cleared");
            }
            for (const EmojiPicture* p : pictures) {
                auto it = drawable.find(p->emoji);
                if (it == drawable.end()) it = drawable.emplace(p->emoji, engine::Sprite::EmojiRendersInColour(p->emoji)).first;
                if (!it->second)
                    problems.push_back(where + ": picture \"" + p->name + "\" (" + p->emoji + ") does not draw as a colour emoji");
            }
        }
    };
    check("AllMissionsSet", catalogue.AllMissionsSet);
    check("AllRepatingMissionsSet", catalogue.AllRepatingMissionsSet);
    for (auto& skipped : catalogue.SkippedLevels) problems.push_back("skipped: " + skipped);
    // Works on the loaded list, where a skipped record has already moved the later levels one
    // place forward; that can change what is found here.
    CheckMix(catalogue.AllMissionsSet, problems);
    return problems;
}

} // namespace game
