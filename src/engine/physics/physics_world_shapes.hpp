#pragma once
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/math.hpp"

/// Conversions and limits the physics world's two sources share (bodies and contacts; collider
/// shapes and polygon chains). Internal to the physics bridge.
namespace engine::physics_shapes {

// Box2D refuses (by assertion, which ends the program) loop edges shorter than its linear slop
// and boxes without area; shapes are cleaned up to stay clear of both.
inline constexpr float kMinEdge = b2_linearSlop * 1.1f;
inline constexpr float kMinHalfExtent = 0.001f;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool Finite(float v) { return std::isfinite(v); }

// Box2D leaves a sleeping body asleep when what it rests on moves or goes away; wake whatever
// touches `body` so that it notices.
inline void WakeTouching(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

} // namespace engine::physics_shapes
