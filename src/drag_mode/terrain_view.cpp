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
    // The merged mesh: the same ground in a small share of the marching-squares triangles.
    const auto vertices = mesh.vertices();
    const auto extra = mesh.renderExtraVertices();
    r->vertices.resize(vertices.size() + extra.size());
    for (size_t i = 0; i < vertices.size(); ++i) r->vertices[i] = {vertices[i].x, vertices[i].y};
    for (size_t i = 0; i < extra.size(); ++i) r->vertices[vertices.size() + i] = {extra[i].x, extra[i].y};
    const auto triangles = mesh.renderTriangles();
    r->triangles.assign(triangles.begin(), triangles.end());
    r->outlines.resize(size_t(mesh.outlineCount()));
    for (int o = 0; o < mesh.outlineCount(); ++o) {
        const auto line = mesh.outline(o);
        // The renderer closes each loop itself; the outline's closing repeat is left out.
        r->outlines[size_t(o)].assign(line.begin(), line.end() - (line.empty() ? 0 : 1));
    }
}

} // namespace game
