// Circles and boxes that follow their node, and the way a component hears what they touch.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/node.hpp"
#include "engine/physics/shape.hpp"

namespace wk {

// A trigger reports every collider that it overlaps, however either of them got there: other triggers, solids with
// or without a body, and what it already overlaps when it is shown. A collider that moves far in a step is swept
// along its way, so a fast bullet or pin meets a thin wall it would otherwise jump. A solid one also stops dynamic
// bodies; it is part of the nearest `Body` on or above its node, or else stands wherever its node is put. Hiding or
// disabling it, or any node above it, takes it out of the world at once; its size and offset may change at any time.
class Collider : public Component {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

    Vec2 offset;
    bool isTrigger = false;
    std::string tag;
    // From 0 to 31. Two colliders meet only if the world's `LayerMatrix` lets their layers meet and each has the
    // other's layer among those it meets.
    int layer = 0;
    std::uint32_t meetsLayers = kAllLayers;
    float friction = 0.4f;
    float bounciness = 0;

    bool Meets(const Collider& other) const;
    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    // Where the last step found it, for the sweep; forgotten whenever it leaves the world.
    Vec2 sweptFrom_;
    bool isPlaced_ = false;
    std::uint64_t spell_ = 0;  // the id of its entry in the world, or 0 while it is out
};

// Stays round: it grows with the larger of its node's two scales.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

    float radius;

    Shape WorldShape() const override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

    Vec2 size;

    Shape WorldShape() const override;
};

struct Collision {
    Collider& other;  // the collider itself, so its own node's tag, layer and name, not its body's
    Vec2 point;
    Vec2 normal;  // from the other towards this one
};

// Hears the colliders on its own node, after each step, when anything may be moved, hidden or destroyed.
class ContactListener : public Component {
public:
    ContactListener() { MarkAsContactListener(); }

    // A collider that is hidden and shown again enters again, even between two steps.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // In every later step.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    // Also when the other is hidden, but not when it is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Two solid colliders, of which at least one is part of a `Body`.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace wk
