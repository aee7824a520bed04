#pragma once
#include <memory>

#include "connect_mode/g3_board_generator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace game {

/// Carries the board model on the board object: the model lives and dies with the object, runs
/// its auto-solve as this component's task, and its video requests and solving display reach
/// the scene through here.
class ConnectBoardModel : public engine::Component {
public:
    ConnectBoardModel();

    G3BoardGenerator& Model() { return *m_model; }
    /// The auto-solve button (hidden once solving starts) and the solving caption (shown then).
    engine::Ref<engine::GameObject> SolveBtn;
    engine::Ref<engine::GameObject> SolvingText;

    void Awake() override;

private:
    std::unique_ptr<G3BoardGenerator> m_model;
};

} // namespace game
