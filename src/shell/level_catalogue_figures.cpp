/*
 * Boils a catalogue down to a few counts and puts them into one line of text. Of fills the record
 * in three passes, over the stock, the authored levels and the repeating list, and Describe only
 * prints what Of stored. Pictures are compared by emoji, so sets that differ only in name count
 * once.
 */
#include "shell/level_catalogue_figures.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace game {

namespace {
using Key = std::pair<std::string, std::string>;

// Smaller emoji first, so a pair with its sides swapped has the same key in all three passes.
Key PairKey(const EmojiButtonShowDataScriptable& p) {
    const auto& a = p.LeftSide.emoji;
    const auto& b = p.RightSide.emoji;
    return a < b ? Key{a, b} : Key{b, a};
}
} // namespace

LevelCatalogueFigures LevelCatalogueFigures::Of(const LevelCatalogue& c) {
    LevelCatalogueFigures f;
    std::set<Key> pairs;
    for (auto& p : c.AllPairs) pairs.insert(PairKey(p));
    std::set<std::string> chains, sets;
    for (auto& ch : c.AllChains) chains.insert(ch.LeftSide.emoji + " " + ch.MidSide.emoji + " " + ch.RightSide.emoji);
    for (auto& m : c.AllMatchSets) {
        // Shown pictures, a bar, then used ones: the bar keeps A | B C apart from A B | C.
        std::string key;
        for (auto& p : m.ToShowOnly) key += p.emoji + " ";
        key += "|";
        for (auto& p : m.ToUse) key += " " + p.emoji;
        sets.insert(key);
    }
    f.distinctPairs = pairs.size();
    f.distinctChains = chains.size();
    f.distinctMatchSets = sets.size();

    std::map<Key, int> authored;
    for (auto& level : c.AllMissionsSet)
        for (auto& p : level.LevelData.EmojiSetsToUse) ++authored[PairKey(p)];
    f.pairsInAuthoredLevels = authored.size();
    for (auto& [key, n] : authored) f.largestAuthoredPairReuse = std::max(f.largestAuthoredPairReuse, n);

    // Entry i of the repeating list is played i levels into each turn of the cycle.
    std::map<Key, std::vector<int>> at;
    const int R = int(c.AllRepatingMissionsSet.size());
    for (int i = 0; i < R; ++i)
        for (auto& p : c.AllRepatingMissionsSet[size_t(i)].LevelData.EmojiSetsToUse) at[PairKey(p)].push_back(i);
    for (auto& [key, uses] : at) {
        // Dropping equal entries matters: a pair listed twice in one level would otherwise give a
        // gap of 0, which the test below takes for "nothing found yet".
        std::sort(uses.begin(), uses.end());
        uses.erase(std::unique(uses.begin(), uses.end()), uses.end());
        for (size_t k = 0; k < uses.size(); ++k) {
            // The last use wraps round to the first one of the next turn. With R = 20 and uses at
            // 3 and 8 the gaps are 5 and 3 + 20 - 8 = 15; a single use gives 20, the whole cycle.
            const int gap = k + 1 < uses.size() ? uses[k + 1] - uses[k] : uses[0] + R - uses[k];
            if (f.shortestRepeatingPairDistance == 0 || gap < f.shortestRepeatingPairDistance) f.shortestRepeatingPairDistance = gap;
        }
    }
    return f;
}

std::string LevelCatalogueFigures::Describe() const {
    return std::to_string(distinctPairs) + " distinct pairs, " + std::to_string(distinctChains) + " chains, " +
           std::to_string(distinctMatchSets) + " match sets; the authored levels show " + std::to_string(pairsInAuthoredLevels) +
           " pairs, none more than " + std::to_string(largestAuthoredPairReuse) +
           " times; in the repeating list a pair comes back after " + std::to_string(shortestRepeatingPairDistance) +
           " levels at the soonest";
}

} // namespace game
