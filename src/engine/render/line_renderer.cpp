/*
 * Guards the two end points: an index outside 0..1 writes nothing and reads a default point.
 */
#include "engine/render/line_renderer.hpp"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < 2) m_points[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index >= 0 && index < 2) return m_points[size_t(index)];
    return {};
}

} // namespace engine
