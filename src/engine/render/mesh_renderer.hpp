#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// Triangles from vertex and index lists, filled with one colour (or per-vertex colours),
/// in the object's local space.
class MeshRenderer : public Component {
public:
    std::vector<Vector2> vertices;
    std::vector<int> triangles; ///< three indices per triangle
    std::vector<Color> colors;  ///< optional, one per vertex
    Color color = Color::white();
    int sortingOrder = 0;
    /// Optional closed outlines drawn over the fill (index lists into `vertices`).
    std::vector<std::vector<int>> outlines;
    Color outlineColor = Color::black();
    float outlineWidth = 0.05f;
};

} // namespace engine
