#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

/// Where a special board's cards and drop areas sit on one level: a permutation drawn from the
/// level's number, so the answers move from level to level but stay put on the same level (and
/// come out the same on every platform).
class BoardSeats {
public:
    /// What one level shuffles, each drawn on its own.
    enum class Board : std::uint32_t { BoxCards = 1, DarkCards, DarkAreas, HideAndShowLeft, HideAndShowRight, RowAreas };

    /// A permutation of 0..count−1 for `level`.
    static std::vector<int> Order(int level, Board board, int count);
    /// Moves the objects (null ones are left out) so that object i sits where object Order[i]
    /// sat, for the level the player is on.
    static void Seat(const std::vector<engine::Transform*>& objects, Board board);
    /// The same for a list of component references (cards, areas).
    template <class Refs> static void SeatAll(const Refs& refs, Board board) {
        std::vector<engine::Transform*> objects;
        for (const auto& r : refs) objects.push_back(r ? &r->transform() : nullptr);
        Seat(objects, board);
    }
};

} // namespace game
