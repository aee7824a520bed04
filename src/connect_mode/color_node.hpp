#pragma once
#include <cstdint>

#include "connect_mode/node_type.hpp"

namespace game {

/// One board cell. `per` and `next` are the cell indices of its neighbours on its path; a cell
/// with no predecessor or successor holds its own index there.
class Color_Node {
public:
    Color_Node(int32_t index, int32_t color) : index(index), color(color), per(index), next(index) {}

    int32_t index;
    int32_t color; ///< 0 = no colour, 1 … Target
    int32_t per;
    int32_t next;
    Node_type type = Node_type::NONE;

    int32_t Index() const { return index; }
    int32_t Color() const { return color; }
    int32_t Per() const { return per; }
    int32_t Next() const { return next; }
    Node_type Type() const { return type; }

    bool HasPredecessor() const { return per != index; }
    bool HasSuccessor() const { return next != index; }
    /// On no path: neither predecessor nor successor.
    bool IsLone() const { return per == index && next == index; }
};

} // namespace game
