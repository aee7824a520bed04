#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

/// A ball sink: swallows every ball that touches it, shrinking it into its centre.
class Destroyer : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> items;

    void Update() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Swallow(engine::GameObject& ball);
};

} // namespace game
