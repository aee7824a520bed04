#include "puzzle/styles/board_seats.hpp"

#include "engine/core/transform.hpp"
#include "shell/game_data_handler.hpp"

namespace game {
namespace {
// splitmix64: a few lines with the same output everywhere, unlike the standard library's
// distributions, so a level's seats do not depend on the platform's library.
std::uint64_t Next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

std::vector<int> BoardSeats::Order(int level, Board board, int count) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i) order.push_back(i);
    std::uint64_t state = (std::uint64_t(std::uint32_t(level)) << 32) | std::uint64_t(board);
    for (int i = count - 1; i > 0; --i) std::swap(order[size_t(i)], order[size_t(Next(state) % std::uint64_t(i + 1))]);
    return order;
}

void BoardSeats::Seat(const std::vector<engine::Transform*>& objects, Board board) {
    std::vector<engine::Transform*> present;
    for (auto* t : objects)
        if (t) present.push_back(t);
    auto data = GameDataHandler::instance;
    const auto order = Order(data ? data->GetCurrentLevel() : 1, board, int(present.size()));
    std::vector<engine::Vector3> seats;
    for (auto* t : present) seats.push_back(t->position());
    for (size_t i = 0; i < present.size(); ++i) present[i]->SetPosition(seats[size_t(order[i])]);
}

} // namespace game
