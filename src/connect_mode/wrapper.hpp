#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

/// The level file's array wrapped into an object so the JSON reader can fill it by field name.
/// Records stay unread JSON here so that one bad record is reported and skipped on its own.
struct Wrapper {
    std::vector<nlohmann::json> Array;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Wrapper, Array)

} // namespace game
