#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

/// One connect level as stored in the level file; field names are the file's keys.
struct LevelModel {
    int32_t ID = 0;
    int32_t Next = 0;
    int32_t Level = 0;
    int32_t G003 = 0;
    int32_t Row = 0;
    int32_t Col = 0;
    int32_t Target = 0; ///< number of colours (dot pairs)
    std::string Maps;   ///< "[[colour,order],[colour,order],...]", one pair per cell, row-major
    int32_t Award = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelModel, ID, Next, Level, G003, Row, Col, Target, Maps, Award)

} // namespace game
