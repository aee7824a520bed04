#include "drag_mode/terrain_view.hpp"

#include "drag_mode/mesh_generator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

void TerrainView::Awake() {
    m_mesh = GetComponent<MeshGenerator>();
    m_renderer = GetComponent<engine::MeshRenderer>();
    if (!m_renderer) m_renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    if (MeshGenerator* mesh = m_mesh.get()) {
        mesh->onMeshBuilt.Subscribe(*this, [this](const MeshGenerator& m) { Show(m); });
        if (mesh->buildCount() > 0) Show(*mesh);
    }
}

void TerrainView::Show(const MeshGenerator& mesh) {
    engine::MeshRenderer* r = m_renderer.get();
    if (!r) return;
    r->color = sandColor;
    r->outlineColor = edgeColor;
    r->outlineWidth = edgeWidth;
    // Assigning into the existing vectors keeps their storage from one build to the next.
    // The merged mesh: the same ground in a small share of the marching-squares triangles. The
    // outlines are drawn through the collider paths' points, which the mesh's vertices start
    // with or, from a grid whose outer ring holds ground, follow.
    const TerrainMesher& mesher = mesh.mesher();
    const auto vertices = mesh.renderVertices();
    const auto points = mesher.pathPoints();
    const bool shared = mesher.renderVerticesStartWithPaths();
    const size_t first = shared ? 0 : vertices.size();
    r->vertices.resize(vertices.size() + (shared ? 0 : points.size()));
    for (size_t i = 0; i < vertices.size(); ++i) r->vertices[i] = {vertices[i].x, vertices[i].y};
    if (!shared)
        for (size_t i = 0; i < points.size(); ++i) r->vertices[first + i] = points[i];
    const auto triangles = mesh.renderTriangles();
    r->triangles.assign(triangles.begin(), triangles.end());
    const auto offsets = mesher.pathOffsets();
    r->outlines.resize(size_t(mesh.outlineCount()));
    for (size_t o = 0; o < r->outlines.size(); ++o) {
        // A path has no closing repeat; the renderer closes each loop itself.
        std::vector<int>& line = r->outlines[o];
        line.resize(size_t(offsets[o + 1] - offsets[o]));
        for (size_t k = 0; k < line.size(); ++k) line[k] = int(first) + offsets[o] + int(k);
    }
}

} // namespace game
