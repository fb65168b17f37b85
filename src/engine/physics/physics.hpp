// Steps the physical world at a fixed rate of game time, and tells listeners what touched what.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/solver.hpp"

namespace wk {

struct LineHit {
    Collider* collider = nullptr;  // the collider itself: its own node's tag, layer and name
    Vec2 point;
    Vec2 normal;         // against the line; none when the line starts inside
    float fraction = 0;  // along the line, from 0 at its start to 1 at its end
};

// Which colliders a line meets.
struct LineFilter {
    std::uint32_t layers = Collider::kAllLayers;
    bool hitsTriggers = true;
    const Node* ignoring = nullptr;  // and everything under it, such as the caster itself
};

// The same scene and the same inputs give the same world to the bit on one machine: the step is fixed, bodies and
// colliders are visited in the order they were enabled, and contacts are told in the order they are found.
// Finds a contact of a step by the pair it joins, without sorting them.
class ContactTable {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    void Clear(std::size_t expected);
    // The index of the contact already there for this pair, or kNone once `index` has been stored for it.
    std::size_t Insert(const Contact& contact, std::size_t index);
    std::size_t Find(const Contact& contact) const;

private:
    struct Slot {
        std::uint64_t first = 0;   // 0 when empty: ids begin at 1
        std::uint64_t second = 0;  // and whether it is a trigger, in the lowest bit
        std::size_t index = 0;
    };

    std::size_t Home(std::uint64_t first, std::uint64_t second) const;

    std::vector<Slot> slots_;
};

class Physics : public Ambient<Physics> {
public:
    static constexpr float kStepSeconds = 1.0f / 60;
    static constexpr Vec2 kGravity{0, -9.81f};

    // Before each step. A listener is called until its owner is destroyed, also while that is hidden.
    static Event<>& OnStep() { return Current().onStep_; }
    static LayerMatrix& Layers() { return Current().layers_; }
    // The nearest collider that the segment meets, where the colliders stand now, moved since the step or not. One
    // that the segment starts inside is met at its start.
    static std::optional<LineHit> LineCast(Vec2 from, Vec2 to, const LineFilter& filter = {});
    // Steps by the frames' real length rather than by game time, so the time scale does not reach it. Whoever sets
    // it sets it back.
    static void FollowRealTime(bool isReal) { Current().followsRealTime_ = isReal; }

    void Update();

private:
    friend class Body;
    friend class Collider;
    friend class RopeJoint;

    struct Candidate {
        ColliderEntry entry;
        Shape shape;
        Vec2 travel;  // since the last step, unless it jumped
        Rect bounds;  // over the whole way
        const Body* body;
        std::uint32_t layerBit;
        std::uint32_t meets;  // the layers that both the matrix and its own mask let it meet
        bool isHeard;
    };
    // The colliders of one layer, in `candidates_`.
    struct Group {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::uint32_t meets = 0;  // by any of them
        bool isHeard = false;     // any of them
    };

    void Add(Collider& collider) {
        colliders_.push_back({++lastId_, collider});
        collider.spell_ = lastId_;
    }
    void Remove(Collider& collider);
    void Step();
    void KeepFirstOfEach();
    void FindOverlaps();
    void Sweep(const Group& group);
    void Sweep(const Group& first, const Group& second);
    void Test(const Candidate& a, const Candidate& b);
    static bool IsStill(const Candidate& candidate);
    void Report();
    static bool IsEnabled(const ColliderEntry& entry) { return entry.collider && entry.collider->spell_ == entry.id; }
    template <class Notify>
    void Tell(const Contact& contact, Notify notify);

    Solver solver_;
    Event<> onStep_;
    LayerMatrix layers_;
    bool followsRealTime_ = false;
    float backlog_ = 0;
    std::uint64_t lastId_ = 0;
    std::vector<ColliderEntry> colliders_;  // by id
    std::vector<Contact> contacts_;         // in the order found
    std::vector<Contact> lastContacts_;
    // Kept only for their memory.
    std::vector<Candidate> candidates_;
    std::vector<Group> groups_;
    int sweepAxis_ = 0;  // 0 along x, 1 along y
    std::vector<Ref<ContactListener>> listeners_;
    ContactTable table_;  // of `contacts_`
    ContactTable lastTable_;
};

}  // namespace wk
