// Steps the physical world at a fixed rate of game time, and tells listeners what touched what.
#pragma once

#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/physics/solver.hpp"

namespace wk {

class Physics : public Ambient<Physics> {
public:
    static constexpr float kStepSeconds = 1.0f / 60;
    static constexpr Vec2 kGravity{0, -9.81f};

    // Before each step. A listener is called until its owner is destroyed, also while that is hidden.
    static Event<>& OnStep() { return Current().onStep_; }

    void Update();

private:
    friend class Body;
    friend class Collider;

    struct Candidate {
        ColliderEntry entry;
        Shape shape;
        Rect bounds;
        const Body* body;
        bool isHeard;
    };

    void Add(Collider& collider) { colliders_.push_back({++lastId_, collider}); }
    void Remove(Collider& collider);
    void Step();
    void FindOverlaps();
    void Test(const Candidate& a, const Candidate& b);
    void Report();
    bool IsEnabled(const ColliderEntry& entry) const;
    template <class Notify>
    void Tell(const Contact& contact, Notify notify);

    Solver solver_;
    Event<> onStep_;
    float backlog_ = 0;
    std::uint64_t lastId_ = 0;
    std::vector<ColliderEntry> colliders_;  // by id
    std::vector<Contact> contacts_;         // by key
    std::vector<Contact> lastContacts_;
    // Kept only for their memory.
    std::vector<Candidate> candidates_;
    std::vector<Ref<ContactListener>> listeners_;
};

}  // namespace wk
