/*
 * Enters colliders into the physics world and removes them as they are enabled and disabled, and
 * builds their world shapes afresh from the node's transform at each call.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/physics.hpp"

namespace wk {

void Collider::OnEnable() {
    isPlaced_ = false;
    Physics::Current().Add(*this);
}

bool Collider::Meets(const Collider& other) const {
    return (meetsLayers & LayerBit(other.layer)) != 0 && (other.meetsLayers & LayerBit(layer)) != 0 &&
           Physics::Layers().Meets(layer, other.layer);
}

void Collider::OnDisable() { Physics::Current().Remove(*this); }

Shape CircleCollider::WorldShape() const {
    const Affine toWorld = node().LocalToWorld();
    const float scaled = std::abs(radius) * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
    return {.centre = toWorld * offset, .halfSize = {scaled, scaled}, .isCircle = true};
}

Shape BoxCollider::WorldShape() const {
    const Affine toWorld = node().LocalToWorld();
    const Vec2 scale{toWorld.xAxis.Length(), toWorld.yAxis.Length()};
    // A box of 2 by 1 at scale 3 has half sizes 3 and 1.5. A node without width has no direction
    // to normalise, so its axis falls back to (1, 0).
    return {.centre = toWorld * offset,
            .halfSize = Vec2{std::abs(size.x), std::abs(size.y)} * scale / 2,
            .axis = scale.x > 0 ? toWorld.xAxis / scale.x : Vec2{1, 0}};
}

}  // namespace wk
