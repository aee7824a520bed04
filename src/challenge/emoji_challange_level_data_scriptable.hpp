#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/mission_data.hpp"

namespace game {

/// One authored challenge: four chains of four emoji or five chains of five. Column c holds the
/// c-th picture of every chain, so chain k is entry k of each column.
struct EmojiChallangeLevelDataScriptable {
    static constexpr int kColumns = 5;

    std::string name;
    bool Is4Type = true;
    std::vector<EmojiPicture> LeftSide, LeftMidSide, MidSide, RightMidSide, RightSide;
    /// Why the challenge cannot be played (a column of the wrong length, a picture that is not
    /// defined); empty when it can. A broken challenge stays in the list but cannot be started.
    std::string problem;

    /// Chains on the board, which is also the number of columns: 4 or 5.
    int Chains() const { return Is4Type ? 4 : 5; }
    bool Playable() const { return problem.empty(); }
    /// Column `c` (0 = leftmost, 4 = RightSide).
    const std::vector<EmojiPicture>& Column(int c) const;
    std::vector<EmojiPicture>& Column(int c);
    static const char* ColumnName(int c);
};

} // namespace game
