#pragma once
#include <string>

#include "shell/level_catalogue.hpp"

namespace game {

/// How varied a catalogue is, in counts a content author reads off the content checker.
struct LevelCatalogueFigures {
    size_t distinctPairs = 0, distinctChains = 0, distinctMatchSets = 0; ///< in the stock, by pictures
    size_t pairsInAuthoredLevels = 0;   ///< distinct pairs the authored levels show
    int largestAuthoredPairReuse = 0;   ///< most authored levels that show one pair
    /// Fewest levels between two showings of one pair while the repeating list cycles (a pair
    /// shown once comes back after a whole cycle); 0 when the list shows no pair.
    int shortestRepeatingPairDistance = 0;

    static LevelCatalogueFigures Of(const LevelCatalogue& catalogue);
    /// One line: "N distinct pairs, ...".
    std::string Describe() const;
};

} // namespace game
