#pragma once
#include <string>
#include <vector>

#include "challenge/challange_catalogue.hpp"
#include "shell/level_catalogue.hpp"

namespace game {

/// Problems of the challenge boards, one line each naming the challenge: a broken record, a
/// picture the colour emoji font cannot draw, a picture used twice on a board, and a step that
/// is ambiguous. A step is ambiguous when a picture sits in the column before a picture of
/// another chain and the content elsewhere links those two (any chain of any challenge, any
/// main-mode pair or three-emoji chain, used by a level or only in the stock): the player could
/// reason out either.
std::vector<std::string> CheckChallangeCatalogue(const ChallangeList& challanges,
                                                 const LevelCatalogue* mainMode = nullptr);

} // namespace game
