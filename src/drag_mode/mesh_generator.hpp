#pragma once
#include <span>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/polygon_collider2d.hpp"

namespace game {

/// The ground mesher on a region's object: turns the region's density grid into the surface
/// mesh, the wall band and one closed collider path per outline on `wallCollider`. Meshes are in
/// the object's local space (world units); whoever draws them listens to onMeshBuilt.
class MeshGenerator : public engine::Component {
public:
    using Node = TerrainMesher::Node;
    using ControlNode = TerrainMesher::ControlNode;
    using Square = TerrainMesher::Square;
    using SquareGrid = TerrainMesher::SquareGrid;
    using Triangle = TerrainMesher::Triangle;
    static constexpr float isoLevel = TerrainMesher::isoLevel;

    /// Depth of the wall band along +z, world units.
    float wallHeight = 1;
    /// Receives the outlines as collider paths; the object's own PolygonCollider2D when unset.
    engine::Ref<engine::PolygonCollider2D> wallCollider;
    /// When set, builds nothing and keeps the collider switched off.
    bool MakeEmpty = false;

    /// Raised after every build that made a mesh.
    engine::Event<const MeshGenerator&> onMeshBuilt;

    /// Rebuilds everything from `map`, `squareSize` world units between nodes.
    void GenerateMesh(const DensityMap& map, float squareSize);

    const TerrainMesher& mesher() const { return m_mesher; }
    const SquareGrid& squareGrid() const { return m_mesher.squareGrid(); }
    std::span<const engine::Vector3> vertices() const { return m_mesher.vertices(); }
    std::span<const int> triangles() const { return m_mesher.triangles(); }
    int outlineCount() const { return m_mesher.outlineCount(); }
    std::span<const int> outline(int i) const { return m_mesher.outline(i); }
    /// The merged mesh to draw; see TerrainMesher::renderTriangles.
    std::span<const int> renderTriangles() const { return m_mesher.renderTriangles(); }
    std::span<const engine::Vector3> renderVertices() const { return m_mesher.renderVertices(); }
    std::span<const engine::Vector3> wallVertices() const { return m_mesher.wallVertices(); }
    std::span<const int> wallTriangles() const { return m_mesher.wallTriangles(); }
    /// Builds so far that made a mesh.
    int buildCount() const { return m_builds; }

    void Awake() override;

private:
    TerrainMesher m_mesher;
    int m_builds = 0;
    bool m_switchedColliderOff = false;
};

} // namespace game
