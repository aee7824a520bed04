#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class MeshRenderer;
}

namespace game {

class MeshGenerator;

/// Draws a region's ground: after every build of the MeshGenerator on its object it copies the
/// surface mesh and outlines into the object's MeshRenderer (filled in the sand colour, the
/// outlines as an edge).
class TerrainView : public engine::Component {
public:
    engine::Color sandColor = engine::Color::Bytes(236, 199, 134);
    engine::Color edgeColor = engine::Color::Bytes(176, 128, 70);
    /// World units.
    float edgeWidth = 0.05f;

    void Awake() override;

private:
    void Show(const MeshGenerator& mesh);
    engine::Ref<MeshGenerator> m_mesh;
    engine::Ref<engine::MeshRenderer> m_renderer;
};

} // namespace game
