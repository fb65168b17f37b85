// Moves bodies and keeps solid colliders apart. The only part of the engine that knows Box2D.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"

namespace wk {

// One spell of a collider being enabled. Ids are never used again, and rise in the order of enabling.
struct ColliderEntry {
    std::uint64_t id = 0;
    Ref<Collider> collider;
};

struct Contact {
    ColliderEntry first;  // the lower id
    ColliderEntry second;
    bool isTrigger = false;
    Vec2 point;
    Vec2 normal;  // from the first towards the second

    bool isNew = false;  // not there in the last step

    static Contact Between(const ColliderEntry& a, const ColliderEntry& b, bool isTrigger, Vec2 point, Vec2 normal) {
        return a.id < b.id ? Contact{a, b, isTrigger, point, normal} : Contact{b, a, isTrigger, point, -normal};
    }
};

// The running body that a collider is part of, or null.
Body* BodyOf(const Collider& collider);

class Solver {
public:
    Solver();
    ~Solver();

    void Add(Body& body);
    void Add(RopeJoint& joint);
    void Remove(RopeJoint& joint);
    // Appends the contacts that dynamic bodies had during the step, some of them twice.
    void Step(float seconds, Vec2 gravity, std::span<const ColliderEntry> colliders, std::vector<Contact>& contacts);

private:
    class World;

    std::unique_ptr<World> world_;
};

}  // namespace wk
