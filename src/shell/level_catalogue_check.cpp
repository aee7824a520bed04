/*
 * Looks through a loaded catalogue and gathers its content problems as lines of text, reporting
 * them instead of stopping at the first. CheckLevelCatalogue is the way in: it builds the set of
 * linked pictures and a cache of glyph answers, checks the levels of both lists, then passes the
 * same problems vector to CheckMix, CheckVariety and CheckStock. OnOneBoard, RowsOf and UsesOf
 * turn a level into plain data that these checks can compare. Pictures are compared by emoji, not
 * by name, while UsesOf tells chains and match sets apart by name.
 */
#include "shell/level_catalogue_check.hpp"

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/render/sprite.hpp"
#include "shell/arrow_grid_rule.hpp"

namespace game {

namespace {

// Each MissionType but Normal. A style added to the enum has to be added here too, or CheckMix
// will not ask for it or its tutorial.
constexpr MissionType kSpecial[] = {MissionType::SpecialMatchEmojisInBox, MissionType::SpecialMatchEmojisInRow,
                                    MissionType::SpecialMatchEmojisInDark, MissionType::SpecialHideAndShowEmoji,
                                    MissionType::Special3ConnectEmoji, MissionType::SpecialArrowEmojiOpen};
// Both are level numbers counted from 1, while the lists are indexed from 0: index 29 is level 30,
// so a style is late from index 30 on, and the share of special levels is counted from index 9.
constexpr int kAllStylesBy = 30, kMixFrom = 10;

// The pictures a board shows as different things. The dark board shows each card's own shape
// as its target and the memory board each picture once per column: the style asks for those.
std::vector<const EmojiPicture*> OnOneBoard(const MissionDataSetInfo& d) {
    // The pointers lead into d, so the result is usable only while d lives and its vectors stay
    // unchanged.
    std::vector<const EmojiPicture*> out;
    // Takes the first n pictures, or fewer when the list is shorter, so a short set is not read
    // past its end.
    auto take = [&](const std::vector<EmojiPicture>& list, size_t n) {
        for (size_t i = 0; i < n && i < list.size(); ++i) out.push_back(&list[i]);
    };
    const auto& m = d.EmojiMatchSetToUse;
    switch (d.myMissionType) {
    case MissionType::Normal:
        for (auto& p : d.EmojiSetsToUse) out.push_back(&p.LeftSide), out.push_back(&p.RightSide);
        break;
    case MissionType::SpecialMatchEmojisInBox:
        // Three sets with two shown and one to use give at most 3 * (2 + 1) = 9 pictures. Later
        // sets and pictures are not compared.
        for (size_t i = 0; i < 3 && i < m.size(); ++i) take(m[i].ToShowOnly, 2), take(m[i].ToUse, 1);
        break;
    case MissionType::SpecialMatchEmojisInRow:
        // Two sets with one shown and three to use give at most 2 * (1 + 3) = 8 pictures.
        for (size_t i = 0; i < 2 && i < m.size(); ++i) take(m[i].ToShowOnly, 1), take(m[i].ToUse, 3);
        break;
    case MissionType::SpecialMatchEmojisInDark:
        // The target is left out because it repeats the card's own shape and would be reported as
        // a second use.
        for (size_t i = 0; i < 3 && i < m.size(); ++i) take(m[i].ToUse, 1);
        break;
    case MissionType::SpecialHideAndShowEmoji:
        // Each picture is taken once, although the board shows it once per column, so the wanted
        // repeat is not reported.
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
        // levels.size() stands for "not found"; the search below also uses it to stop at the first
        // hit.
        size_t first = levels.size();
        for (size_t i = 0; i < levels.size() && first == levels.size(); ++i)
            if (levels[i].LevelData.myMissionType == style) first = i;
        const std::string name = "style " + std::to_string(int(style));
        // One chain of tests, so a style gives at most one message. The order matters:
        // levels[first] is read only after first is known to be inside the list.
        if (first == levels.size()) problems.push_back(name + " has no level");
        else if (first >= size_t(kAllStylesBy)) problems.push_back(name + " first comes after level " + std::to_string(kAllStylesBy));
        else if (!levels[first].LevelData.ShowSpecialTutorial)
            problems.push_back("AllMissionsSet[" + std::to_string(first) + "] (" + levels[first].name + "): the first level of " + name +
                               " does not show its tutorial");
    }
    // Starts at 1 because each level is compared with the one before it. Two normal levels in a
    // row pass, and so do two different special styles.
    for (size_t i = 1; i < levels.size(); ++i) {
        const MissionType t = levels[i].LevelData.myMissionType;
        if (t != MissionType::Normal && levels[i - 1].LevelData.myMissionType == t)
            problems.push_back("AllMissionsSet[" + std::to_string(i) + "] (" + levels[i].name + "): the same special style twice in a row");
    }
    size_t special = 0, counted = 0;
    for (size_t i = kMixFrom - 1; i < levels.size(); ++i, ++counted)
        if (levels[i].LevelData.myMissionType != MissionType::Normal) ++special;
    // Multiplying avoids a rounded quarter: of 21 counted levels, 5 special ones give 20 < 21 and
    // are reported, 6 give 24 and pass. A list that ends before level 10 leaves counted at 0 and
    // is not judged.
    if (counted > 0 && special * 4 < counted)
        problems.push_back("from level " + std::to_string(kMixFrom) + " on only " + std::to_string(special) + " of " +
                           std::to_string(counted) + " levels are special (a quarter at least)");
}


using Link = std::pair<std::string, std::string>;

// Puts the smaller string first, so A-B and B-A give one key. Code that stores or looks up a link
// must go through here, or reversed pairs would be missed.
Link Unordered(const std::string& a, const std::string& b) { return a < b ? Link{a, b} : Link{b, a}; }

// Every two pictures the content links anywhere, either way round.
std::set<Link> LinksOf(const LevelCatalogue& c) {
    std::set<Link> links;
    for (auto& p : c.AllPairs) links.insert(Unordered(p.LeftSide.emoji, p.RightSide.emoji));
    // A chain links only neighbouring steps: A, B, C gives A-B and B-C, but not A-C.
    for (auto& ch : c.AllChains) {
        links.insert(Unordered(ch.LeftSide.emoji, ch.MidSide.emoji));
        links.insert(Unordered(ch.MidSide.emoji, ch.RightSide.emoji));
    }
    return links;
}

// The rows of a board whose columns are linked left to right: a normal level's pairs, a
// three-connect level's chains.
std::vector<std::vector<const EmojiPicture*>> RowsOf(const MissionDataSetInfo& d) {
    std::vector<std::vector<const EmojiPicture*>> rows;
    for (auto& p : d.EmojiSetsToUse) rows.push_back({&p.LeftSide, &p.RightSide});
    for (auto& c : d.Emoji3ConnectSetToUse) rows.push_back({&c.LeftSide, &c.MidSide, &c.RightSide});
    return rows;
}

// Tries every ordered couple of different rows, since a's picture against b's next one is another
// question than b's against a's. With rows cat-milk and dog-bone, a stock pair bone-cat is a hit
// at a = 0, b = 1, col = 0: a player holding cat could rightly pick bone. The limit on col keeps
// both rows in range when their lengths differ.
void CheckAmbiguity(const std::string& where, const MissionDataSetInfo& d, const std::set<Link>& links,
                    std::vector<std::string>& problems) {
    const auto rows = RowsOf(d);
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = 0; b < rows.size(); ++b)
            for (size_t col = 0; a != b && col + 1 < rows[a].size() && col + 1 < rows[b].size(); ++col)
                if (links.count(Unordered(rows[a][col]->emoji, rows[b][col + 1]->emoji)))
                    problems.push_back(where + ": \"" + rows[a][col]->name + "\" (" + rows[a][col]->emoji + ") could as well go to \"" +
                                       rows[b][col + 1]->name + "\" (" + rows[b][col + 1]->emoji + "): the content links those two elsewhere");
}

// What a level uses, each named so that two levels using the same one can be told: a pair by
// its two pictures (two names for one pair are still one pair), a chain or match set by name.
std::vector<std::string> UsesOf(const MissionDataSetInfo& d) {
    std::vector<std::string> uses;
    for (auto& p : d.EmojiSetsToUse) {
        const Link k = Unordered(p.LeftSide.emoji, p.RightSide.emoji);
        uses.push_back("pair " + k.first + " " + k.second);
    }
    for (auto& c : d.Emoji3ConnectSetToUse) uses.push_back("chain \"" + c.name + "\"");
    // Normal and three-connect levels are told by their pairs and chains, so a match set in such a
    // record does not count as used. Arrow grids add no use, so two levels with the same grid are
    // not reported.
    if (d.myMissionType != MissionType::Normal && d.myMissionType != MissionType::Special3ConnectEmoji)
        for (auto& m : d.EmojiMatchSetToUse) uses.push_back("match set \"" + m.name + "\"");
    return uses;
}

// i is the place in the loaded list. Skipped records are already left out of it, so it can be
// lower than the record's place in the content file.
std::string Named(const std::string& list, size_t i, const LevelDataScriptable& level) {
    return list + "[" + std::to_string(i) + "] (" + level.name + ")";
}

// Authored levels are compared with all earlier ones, repeating levels only with the next in the
// cycle, and the last authored level with the repeating level that follows it.
void CheckVariety(const LevelCatalogue& c, std::vector<std::string>& problems) {
    std::map<std::string, std::string> first; // use -> the authored level that had it
    for (size_t i = 0; i < c.AllMissionsSet.size(); ++i)
        for (auto& use : UsesOf(c.AllMissionsSet[i].LevelData)) {
            // emplace leaves an existing entry alone, so a third level with the same use is
            // reported against the first one, not the second.
            const std::string here = Named("AllMissionsSet", i, c.AllMissionsSet[i]);
            if (auto [it, fresh] = first.emplace(use, here); !fresh)
                problems.push_back(here + ": " + use + " was already used by " + it->second);
        }
    const auto& rep = c.AllRepatingMissionsSet;
    const size_t R = rep.size(), L = c.AllMissionsSet.size();
    auto shared = [&](const MissionDataSetInfo& a, const MissionDataSetInfo& b, const std::string& what) {
        const auto ua = UsesOf(a);
        std::set<std::string> seen(ua.begin(), ua.end());
        for (auto& use : UsesOf(b))
            if (seen.count(use)) problems.push_back(what + ": both use " + use);
    };
    // Level n past the authored list plays entry n mod R, so entry i is followed by i+1 and the
    // last entry by the first.
    for (size_t i = 0; R > 1 && i < R; ++i)
        shared(rep[i].LevelData, rep[(i + 1) % R].LevelData,
               Named("AllRepatingMissionsSet", i, rep[i]) + " and the next one played, " +
                   Named("AllRepatingMissionsSet", (i + 1) % R, rep[(i + 1) % R]));
    // The last authored level is number L, so level L + 1 follows and need not play entry 0: with
    // L = 50 and R = 20 it plays entry 51 % 20 = 11. The guard prevents a modulo by 0 and an index
    // of -1.
    if (R > 0 && L > 0)
        shared(c.AllMissionsSet[L - 1].LevelData, rep[(L + 1) % R].LevelData,
               Named("AllMissionsSet", L - 1, c.AllMissionsSet[L - 1]) + " and the repeating level played after it, " +
                   Named("AllRepatingMissionsSet", (L + 1) % R, rep[(L + 1) % R]));
}

// The whole stock of sets, used or not: it is what the catalogue tool deals from.
void CheckStock(const LevelCatalogue& c, const std::function<bool(const EmojiPicture&)>& drawable,
                std::vector<std::string>& problems) {
    for (auto& s : c.SkippedSets) problems.push_back("unreadable set: " + s);
    auto draw = [&](const std::string& what, const EmojiPicture& p) {
        if (!drawable(p)) problems.push_back(what + ": picture \"" + p.name + "\" (" + p.emoji + ") does not draw as a colour emoji");
    };
    std::map<std::string, std::string> seen; // the pictures of a set -> its name
    // All kinds of set share one map, so each key starts with its kind and a pair cannot clash
    // with a chain. The first set with a key keeps it; later ones are reported against it.
    auto once = [&](const std::string& what, std::string key) {
        if (auto [it, fresh] = seen.emplace(std::move(key), what); !fresh)
            problems.push_back(what + " has the same pictures as " + it->second);
    };
    for (auto& p : c.AllPairs) {
        const std::string what = "Pairs." + p.name;
        draw(what, p.LeftSide), draw(what, p.RightSide);
        if (p.Reason.empty()) problems.push_back(what + ": no reason given for the pair");
        const Link k = Unordered(p.LeftSide.emoji, p.RightSide.emoji);
        once(what, "pair " + k.first + " " + k.second);
    }
    for (auto& ch : c.AllChains) {
        const std::string what = "Chains." + ch.name;
        draw(what, ch.LeftSide), draw(what, ch.MidSide), draw(what, ch.RightSide);
        if (ch.Reason.empty()) problems.push_back(what + ": no reason given for the chain");
        // Order counts here: A B C and C B A are two chains, while a pair is the same with its
        // sides swapped.
        once(what, "chain " + ch.LeftSide.emoji + " " + ch.MidSide.emoji + " " + ch.RightSide.emoji);
    }
    for (auto& m : c.AllMatchSets) {
        const std::string what = "MatchSets." + m.name;
        std::string key = "match";
        for (auto& p : m.ToShowOnly) draw(what, p), key += " " + p.emoji;
        // The bar parts shown from used pictures. Without it, showing A and using B C would give
        // the same key as showing A B and using C.
        key += " |";
        for (auto& p : m.ToUse) draw(what, p), key += " " + p.emoji;
        once(what, key);
    }
}

} // namespace

std::vector<std::string> CheckLevelCatalogue(const LevelCatalogue& catalogue) {
    std::vector<std::string> problems;
    std::map<std::string, bool> drawn; // emoji -> colour glyph, checked once each
    // CheckStock gets this same function, so pictures already tested for a level are answered from
    // the cache.
    auto drawable = [&](const EmojiPicture& p) {
        auto it = drawn.find(p.emoji);
        if (it == drawn.end()) it = drawn.emplace(p.emoji, engine::Sprite::EmojiRendersInColour(p.emoji)).first;
        return it->second;
    };
    const std::set<Link> links = LinksOf(catalogue);
    auto check = [&](const std::string& listName, const std::vector<LevelDataScriptable>& levels) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            std::string where = listName + "[" + std::to_string(i) + "] (" + level.name + ")";
            const auto& d = level.LevelData;
            // Holds what is tested for drawing. It takes whole match sets, including pictures
            // OnOneBoard leaves out, because these must draw too.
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
            // Starts empty for each level, so a picture may return in another level. One that is
            // on the board three times gives two messages.
            std::set<std::string> seen;
            for (const EmojiPicture* p : OnOneBoard(d))
                if (!seen.insert(p->emoji).second)
                    problems.push_back(where + ": picture \"" + p->name + "\" (" + p->emoji + ") is used twice");
            if (d.myMissionType == MissionType::SpecialArrowEmojiOpen) {
                const size_t n = d.EmojiArrowOpenSetToUse.ColumnData.size();
                if (n < 3 || n > 6) problems.push_back(where + ": an arrow grid is 3x3 to 6x6, this one " + std::to_string(n) + "x" + std::to_string(n));
                // Runs whatever the size, so one grid can give two messages.
                if (!ArrowGridCanBeCleared(d.EmojiArrowOpenSetToUse)) problems.push_back(where + ": the arrow grid cannot be cleared");
            }
            for (const EmojiPicture* p : pictures)
                if (!drawable(*p))
                    problems.push_back(where + ": picture \"" + p->name + "\" (" + p->emoji + ") does not draw as a colour emoji");
            CheckAmbiguity(where, d, links, problems);
            // CheckStock asks no reason of match sets, so a box or row set is held to it here,
            // once a level uses it. The dark and memory styles need none.
            if (d.myMissionType == MissionType::SpecialMatchEmojisInBox || d.myMissionType == MissionType::SpecialMatchEmojisInRow)
                for (auto& m : d.EmojiMatchSetToUse)
                    if (m.Reason.empty()) problems.push_back(where + ": match set \"" + m.name + "\" has no reason saying what its pictures share");
        }
    };
    check("AllMissionsSet", catalogue.AllMissionsSet);
    check("AllRepatingMissionsSet", catalogue.AllRepatingMissionsSet);
    for (auto& skipped : catalogue.SkippedLevels) problems.push_back("skipped: " + skipped);
    // Only the authored list is held to the mix; the repeating list may hold any share of special
    // styles.
    CheckMix(catalogue.AllMissionsSet, problems);
    CheckVariety(catalogue, problems);
    CheckStock(catalogue, drawable, problems);
    return problems;
}

} // namespace game
