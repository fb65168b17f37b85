/*
 * Mirrors solid colliders, bodies and rope joints into a Box2D world, and carries the outcome back
 * to nodes and a contact list. `Rigid`, `Fixture` and `Tie` each pair an engine object with its
 * Box2D handle. A step drops what is stale, fits the fixtures, feeds poses and velocities in,
 * binds new ties, lets Box2D run, and writes the poses back. While Box2D runs it calls `PreSolve`,
 * which filters by layer and records contacts. Trigger colliders get no fixture here.
 */
#include "engine/physics/solver.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <list>
#include <map>

namespace wk {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A kinematic body that is moved further in one step has been placed, not slid, and must not fling what it meets.
// A pin pulled at 40 units a second still slides.
constexpr float kMaxSlide = 1;
// In radians, so about 29 degrees in one step.
constexpr float kMaxTurn = 0.5f;
// Shapes are worked out through the world, so they wobble by rounding errors as their body moves.
constexpr float kShapeTolerance = 0.002f;
// A box without area is no valid polygon to Box2D.
constexpr float kMinHalfSize = 0.005f;
// Box2D would take a mass of 0 or less on a dynamic body as 1.
constexpr float kMinMass = 0.001f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

struct Pose {
    Vec2 position;
    float angle = 0;  // radians

    bool operator==(const Pose&) const = default;
};

// Under a mirrored parent, a rise in the node's own rotation turns it the other way in the world.
float Handedness(const Node* node) { return node && node->LocalToWorld().Determinant() < 0 ? -1.0f : 1.0f; }

// A flip is not a turn: the angle is made of the rotations alone.
Pose PoseOf(const Node& node) {
    float degrees = 0;
    // Going up, each mirrored ancestor negates the angle gathered below it. A node at 30 degrees
    // under a parent at 10 with a scale of (-1, 1) comes out at 10 - 30 = -20. The node's own flip
    // does not count.
    for (const Node* step = &node; step; step = step->Parent())
        degrees = step->rotation + (step != &node && step->scale.x * step->scale.y < 0 ? -degrees : degrees);
    return {node.WorldPosition(), Radians(degrees)};
}

// A Box2D body, which stands for a `Body` or for a solid collider that has none.
struct Rigid {
    Ref<Component> owner;
    // Null when the owner is a bare collider, which then moves as a kinematic body.
    Body* body = nullptr;
    b2Body* handle = nullptr;
    Pose nodePose;  // as the last step left it
};

struct Fixture {
    ColliderEntry entry;
    Rigid* rigid = nullptr;
    b2Fixture* handle = nullptr;
    Shape shape;  // in the body's space
};

struct Tie {
    Ref<RopeJoint> joint;
    b2Joint* handle = nullptr;
    bool isToBody = false;  // once tied; its body then reads as null when it is destroyed
};

Fixture& FixtureOf(b2Fixture* handle) { return *reinterpret_cast<Fixture*>(handle->GetUserData().pointer); }

// The pose has no scale, as Box2D bodies have none, so the node's scale ends up in the size of the
// shape itself.
Shape LocalShape(const Collider& collider, const Pose& pose) {
    const Affine toLocal = Affine::From(pose.position, Degrees(pose.angle), {1, 1}).Inverse();
    Shape shape = collider.WorldShape();
    shape.centre = toLocal * shape.centre;
    shape.halfSize = {std::max(shape.halfSize.x, kMinHalfSize), std::max(shape.halfSize.y, kMinHalfSize)};
    if (!shape.isCircle) shape.axis = toLocal.Direction(shape.axis);
    return shape;
}

bool IsAlike(const Shape& a, const Shape& b) {
    return Distance(a.centre, b.centre) + Distance(a.halfSize, b.halfSize) + Distance(a.axis, b.axis) < kShapeTolerance;
}

void CreateHandle(Fixture& fixture) {
    const Shape& shape = fixture.shape;
    // Both shapes are filled in but one is used. `CreateFixture` clones it, so locals will do.
    b2CircleShape circle;
    circle.m_p = ToBox2D(shape.centre);
    circle.m_radius = shape.halfSize.x;
    b2PolygonShape box;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToBox2D(shape.centre), std::atan2(shape.axis.y, shape.axis.x));

    b2FixtureDef definition;
    definition.shape = shape.isCircle ? static_cast<b2Shape*>(&circle) : &box;
    // Any equal density would do: it spreads the mass by area, and `SetMass` then scales the
    // total.
    definition.density = 1;
    definition.friction = fixture.entry.collider->friction;
    definition.restitution = fixture.entry.collider->bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&fixture);
    fixture.handle = fixture.rigid->handle->CreateFixture(&definition);
}

// The shapes say how the mass is spread, the body how much there is.
void SetMass(b2Body& handle, float mass) {
    if (handle.GetType() != b2_dynamicBody || handle.GetMass() == mass) return;
    b2MassData data;
    handle.GetMassData(&data);
    // Inertia scales with the mass: 0.5 at a mass of 2 becomes 1.5 at a mass of 6.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    handle.SetMassData(&data);
}

b2BodyType TypeOf(const Body* body) {
    if (!body) return b2_kinematicBody;
    switch (body->kind) {
        case Body::Kind::Dynamic: return b2_dynamicBody;
        case Body::Kind::Kinematic: return b2_kinematicBody;
        case Body::Kind::Static: return b2_staticBody;
    }
    return b2_kinematicBody;
}

// Brings the Box2D body in line with its node and `Body`. A pose other than the one last noted
// means that something else moved the node. A kinematic body then gets the velocity that covers
// the way within the step, so that it pushes what it meets; any other, or one that went too far,
// is put there directly.
void ReadNode(Rigid& rigid, float seconds) {
    b2Body& handle = *rigid.handle;
    const Body* body = rigid.body;
    const b2BodyType type = TypeOf(body);
    handle.SetType(type);
    Vec2 velocity;
    float spin = 0;
    if (body && type != b2_staticBody) {
        handle.SetBullet(body->isBullet);
        handle.SetFixedRotation(body->freezeRotation);
        handle.SetGravityScale(body->gravityScale);
        handle.SetLinearDamping(body->drag);
        // Comes after `SetType` and `SetFixedRotation`, because a change in either makes Box2D
        // work the mass out anew from the density.
        SetMass(handle, std::max(body->mass, kMinMass));
        velocity = body->velocity;
        spin = body->freezeRotation ? 0 : Radians(body->angularVelocity);
    }

    const Pose pose = PoseOf(rigid.owner->node());
    if (std::exchange(rigid.nodePose, pose) != pose) {
        // Measured from where Box2D has the body rather than from the node's last pose, so small
        // errors do not build up.
        const Vec2 slide = pose.position - FromBox2D(handle.GetPosition());
        const float turn = pose.angle - handle.GetAngle();
        if (type == b2_kinematicBody && slide.Length() <= kMaxSlide && std::abs(turn) <= kMaxTurn) {
            // A slide of 0.1 in a step of 1/60 second becomes 6 units a second.
            velocity += slide / seconds;
            spin += turn / seconds;
        } else {
            handle.SetTransform(ToBox2D(pose.position), pose.angle);
        }
    }
    if (type == b2_staticBody) return;
    // Set even when zero, or a kinematic body would keep the last slide's speed after its node has
    // stopped.
    handle.SetLinearVelocity(ToBox2D(velocity));
    handle.SetAngularVelocity(spin);
}

// A dynamic body always leads its node, and a kinematic one only while it has a velocity of its
// own. In the other cases the node leads and is left alone.
void WriteNode(Rigid& rigid) {
    Body* body = rigid.body;
    if (!body) return;
    const b2Body& handle = *rigid.handle;
    if (body->kind == Body::Kind::Dynamic) {
        body->velocity = FromBox2D(handle.GetLinearVelocity());
        body->angularVelocity = Degrees(handle.GetAngularVelocity());
    } else if (body->kind == Body::Kind::Static) {
        body->velocity = {};
        body->angularVelocity = 0;
        return;
    } else if (body->velocity == Vec2{} && body->angularVelocity == 0) {
        return;  // its node leads
    }
    Node& node = body->node();
    node.SetWorldPosition(FromBox2D(handle.GetPosition()));
    // Adding the difference in world angle spares undoing the parents' rotations. If Box2D turned
    // the body by 5 degrees, the node's rotation rises by 5, or falls by 5 under a mirrored
    // parent.
    if (!body->freezeRotation)
        node.rotation += Degrees(handle.GetAngle() - PoseOf(node).angle) * Handedness(node.Parent());
    // Read back from the node rather than copied from Box2D, so that rounding on the way through
    // the parents does not look like a move to the next `ReadNode`.
    rigid.nodePose = PoseOf(node);
}

}  // namespace

// It is its own contact listener: `PreSolve` runs inside `world_.Step` and appends to the list
// that `contacts_` was pointed at just before.
class Solver::World : b2ContactListener {
public:
    World() {
        world_.SetAllowSleeping(false);  // pins are pulled from under things, and Box2D would not always notice
        world_.SetContactListener(this);
        // A default body is static and stands at the origin, so a point of the world is also a
        // point in its frame. Ropes without an `other` hang from it.
        const b2BodyDef definition;
        ground_ = world_.CreateBody(&definition);
    }

    void Add(RopeJoint& joint) {
        // Keeps one tie to a joint. The new one has no handle until `Step` binds it, after the
        // nodes have been read.
        Remove(joint);
        ties_.push_back({joint});
    }

    void Remove(RopeJoint& joint) {
        std::erase_if(ties_, [&](Tie& tie) {
            if (tie.joint.Get() != &joint) return false;
            if (tie.handle) world_.DestroyJoint(tie.handle);
            return true;
        });
    }

    // Finds the owner's record or makes one. The reference stays good while others are added,
    // because a list does not move its elements.
    Rigid& RigidOf(Component& owner) {
        const auto found = std::ranges::find(rigids_, Ref<Component>(owner), &Rigid::owner);
        if (found != rigids_.end()) return *found;
        const Pose pose = PoseOf(owner.node());
        b2BodyDef definition;
        definition.position = ToBox2D(pose.position);
        definition.angle = pose.angle;
        // Box2D makes it static by default, until `ReadNode` gives it its type. Noting the pose
        // now keeps a new body from looking moved.
        return rigids_.emplace_back(Rigid{owner, dynamic_cast<Body*>(&owner), world_.CreateBody(&definition), pose});
    }

    // `colliders` must be sorted by id, because `DropStale` searches it by halves.
    void Step(float seconds, Vec2 gravity, std::span<const ColliderEntry> colliders, std::vector<Contact>& contacts) {
        // Comes before `Fit`, so that a collider that has changed bodies loses its old fixture
        // here and gets one on the new body below.
        DropStale(colliders);
        for (const ColliderEntry& entry : colliders)
            if (!entry.collider->isTrigger) Fit(entry);
        if (rigids_.empty()) return;

        for (Rigid& rigid : rigids_) ReadNode(rigid, seconds);
        for (Tie& tie : ties_)
            if (!tie.handle) Bind(tie);
        contacts_ = &contacts;
        world_.SetGravity(ToBox2D(gravity));
        world_.Step(seconds, kVelocityIterations, kPositionIterations);
        for (Rigid& rigid : rigids_) WriteNode(rigid);
    }

private:
    // Colliders under one running body share its `Rigid`, while a collider without a body has its
    // own.
    static Component& OwnerOf(Collider& collider) {
        Body* body = BodyOf(collider);
        return body ? static_cast<Component&>(*body) : collider;
    }

    // A tie that fails this is erased, and only another `Add` brings it back, so showing a hidden
    // body again does not restore its rope.
    static bool IsHeld(const Tie& tie) {
        const RopeJoint* joint = tie.joint.Get();
        return joint && joint->IsRunning() && joint->body && joint->body->IsRunning() &&
               (joint->other ? joint->other->IsRunning() : !tie.isToBody);
    }

    // The anchors as Box2D wants them, in the frames of the bodies as they stand now.
    void Bind(Tie& tie) {
        const RopeJoint& joint = *tie.joint;
        b2DistanceJointDef definition;
        // Where the anchor is in the world, and in the frame of its Box2D body.
        const auto place = [&](Body* body, Vec2 anchor, b2Body*& handle, b2Vec2& local) {
            if (!body) {
                handle = ground_;
                local = ToBox2D(anchor);
                return anchor;
            }
            handle = RigidOf(*body).handle;
            const Pose pose = PoseOf(body->node());
            // The node's full transform, scale included, places the anchor in the world; the pose,
            // which has no scale, then takes it into the body's frame. On an unturned root node at
            // (5, 0) with a scale of 2, the anchor (1, 0) is (7, 0) in the world and (2, 0) in the
            // body.
            const Vec2 world = body->node().LocalToWorld() * anchor;
            local = ToBox2D(Affine::From(pose.position, Degrees(pose.angle), {1, 1}).Inverse() * world);
            return world;
        };
        const Vec2 hanging = place(joint.body.Get(), joint.bodyAnchor, definition.bodyA, definition.localAnchorA);
        const Vec2 holding = place(joint.other.Get(), joint.otherAnchor, definition.bodyB, definition.localAnchorB);
        definition.length = joint.length >= 0 ? joint.length : Distance(hanging, holding);
        definition.maxLength = definition.length;
        // With a lower limit of 0 the joint resists only stretching, as a rope does. Equal limits
        // make it a rod.
        definition.minLength = joint.isRigid ? definition.length : 0;
        // By default Box2D lets two joined bodies pass through each other.
        definition.collideConnected = true;
        tie.handle = world_.CreateJoint(&definition);
        tie.isToBody = static_cast<bool>(joint.other);
    }

    // The order matters. Destroying a Box2D body also destroys its joints and fixtures, so ties
    // and fixtures go first, or their handles would dangle.
    void DropStale(std::span<const ColliderEntry> colliders) {
        std::erase_if(ties_, [this](const Tie& tie) {
            if (IsHeld(tie)) return false;
            if (tie.handle) world_.DestroyJoint(tie.handle);
            return true;
        });
        std::erase_if(fixtures_, [&](const auto& item) {
            const Fixture& fixture = item.second;
            const Ref<Collider>& collider = fixture.entry.collider;
            // The search comes first because a collider that is no longer listed may be gone. Each
            // enabling gives a new id, so one hidden and shown again between steps drops its old
            // fixture too.
            if (std::ranges::binary_search(colliders, item.first, {}, &ColliderEntry::id) && !collider->isTrigger &&
                fixture.rigid->owner.Get() == &OwnerOf(*collider))
                return false;
            fixture.rigid->handle->DestroyFixture(fixture.handle);
            return true;
        });
        std::erase_if(rigids_, [this](const Rigid& rigid) {
            // A `Body` stays for as long as it runs, even without colliders. A bare collider's
            // record goes once its fixture has been destroyed above.
            if (rigid.body ? rigid.owner && rigid.owner->IsRunning() : rigid.handle->GetFixtureList() != nullptr)
                return false;
            world_.DestroyBody(rigid.handle);
            return true;
        });
    }

    void Fit(const ColliderEntry& entry) {
        Fixture& fixture = fixtures_.try_emplace(entry.id, Fixture{.entry = entry}).first->second;
        if (!fixture.rigid) fixture.rigid = &RigidOf(OwnerOf(*entry.collider));
        const Shape shape = LocalShape(*entry.collider, PoseOf(fixture.rigid->owner->node()));
        // Making a fixture anew loses the contacts that Box2D keeps from step to step, so a mere
        // wobble leaves it in place.
        if (fixture.handle && IsAlike(shape, fixture.shape)) return;
        if (fixture.handle) fixture.rigid->handle->DestroyFixture(fixture.handle);
        fixture.shape = shape;
        CreateHandle(fixture);
    }

    // Layers are checked here, in every step, because they may change while two things touch.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const ColliderEntry& a = FixtureOf(contact->GetFixtureA()).entry;
        const ColliderEntry& b = FixtureOf(contact->GetFixtureB()).entry;
        // This holds for the current step only, so Box2D collides the two again as soon as their
        // layers allow it.
        if (!a.collider->Meets(*b.collider)) return contact->SetEnabled(false);
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // One point stands for the contact even if the manifold has two. Box2D's normal points
        // from its fixture A to B, so `a` and `b` must be passed in that order.
        contacts_->push_back(Contact::Between(a, b, false, FromBox2D(manifold.points[0]), FromBox2D(manifold.normal)));
    }

    b2World world_{b2Vec2{0, 0}};
    // Node containers, since fixtures and Box2D point into them.
    std::list<Rigid> rigids_;
    std::map<std::uint64_t, Fixture> fixtures_;
    std::vector<Tie> ties_;
    b2Body* ground_ = nullptr;
    std::vector<Contact>* contacts_ = nullptr;
};

// The nearest running body at or above the collider's node wins. One that is not running is passed
// over, which may hand the collider to a body further up.
Body* BodyOf(const Collider& collider) {
    for (const Node* node = &collider.node(); node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsBody() && component->IsRunning()) return static_cast<Body*>(component.get());
    return nullptr;
}

Solver::Solver() : world_(std::make_unique<World>()) {}

// Defined here, where `World` is complete, as `unique_ptr` needs in order to destroy it.
Solver::~Solver() = default;

// Gives even a body without colliders a place in the world, so that it falls and can hang from a
// rope. `DropStale` lets it go once it stops running.
void Solver::Add(Body& body) { world_->RigidOf(body); }

void Solver::Add(RopeJoint& joint) { world_->Add(joint); }

void Solver::Remove(RopeJoint& joint) { world_->Remove(joint); }

void Solver::Step(float seconds, Vec2 gravity, std::span<const ColliderEntry> colliders,
                  std::vector<Contact>& contacts) {
    world_->Step(seconds, gravity, colliders, contacts);
}

}  // namespace wk
