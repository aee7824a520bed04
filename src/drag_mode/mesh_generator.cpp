/*
 * Runs the terrain mesher for a region and hands its outlines to the polygon collider, then
 * notifies listeners. The collider is updated before the event is raised, so listeners find mesh
 * and collision in agreement.
 */
#include "drag_mode/mesh_generator.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void MeshGenerator::Awake() {
    if (!wallCollider) wallCollider = GetComponent<engine::PolygonCollider2D>();
}

void MeshGenerator::GenerateMesh(const DensityMap& map, float squareSize) {
    m_mesher.MakeEmpty = MakeEmpty;
    m_mesher.wallHeight = wallHeight;
    m_mesher.GenerateMesh(map, squareSize);
    engine::PolygonCollider2D* collider = wallCollider.get();
    if (MakeEmpty) {
        if (collider && collider->enabled()) {
            collider->SetEnabled(false);
            m_switchedColliderOff = true;
        }
        // Leaves before the build count and the event, so an empty build is not announced.
        return;
    }
    if (collider) {
        collider->SetPaths(m_mesher.pathPoints(), m_mesher.pathOffsets());
        // Only what MakeEmpty switched off comes back on; a collider the scene switched off stays so.
        if (m_switchedColliderOff) collider->SetEnabled(true);
        m_switchedColliderOff = false;
    }
    ++m_builds;
    onMeshBuilt.Invoke(*this);
}

} // namespace game
