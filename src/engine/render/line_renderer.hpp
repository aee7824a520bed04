#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// A straight line between two points, drawn as a band with a colour gradient. Points are in the
/// object's local space, or in world (canvas) space with useWorldSpace.
class LineRenderer : public Component {
public:
    bool useWorldSpace = false;
    Color startColor = Color::white(), endColor = Color::white();
    float startWidth = 10, endWidth = 10; ///< units of the space the line is in
    float widthMultiplier = 1;
    int sortingOrder = 0; ///< world lines only
    int positionCount() const { return m_count; }
    void SetPositionCount(int n) { m_count = n < 0 ? 0 : (n > 2 ? 2 : n); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;

private:
    std::array<Vector3, 2> m_points{};
    int m_count = 2;
};

} // namespace engine
