#include "engine/physics/physics.hpp"

#include <algorithm>

namespace wk {
namespace {

// After a long frame the world falls behind rather than making the next frame longer still.
constexpr float kMaxBacklog = 20 * Physics::kStepSeconds;
// So that rounding never turns a steady step a frame into none and then two.
constexpr float kStepSlack = Physics::kStepSeconds / 100;

bool Has(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
}

bool IsDynamic(const Body* body) { return body && body->kind == Body::Kind::Dynamic; }

bool IsHeard(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return component->IsContactListener(); });
}

}  // namespace

void Physics::Update() {
    backlog_ = std::min(backlog_ + Time::GameDelta(), kMaxBacklog);
    for (; backlog_ >= kStepSeconds - kStepSlack; backlog_ -= kStepSeconds) Step();
}

void Physics::Remove(Collider& collider) {
    std::erase_if(colliders_,
                  [removed = Ref<Collider>(collider)](const auto& entry) { return entry.collider == removed; });
}

void Physics::Step() {
    onStep_();
    contacts_.swap(lastContacts_);
    contacts_.clear();
    solver_.Step(kStepSeconds, kGravity, colliders_, contacts_);
    FindOverlaps();
    std::ranges::sort(contacts_, {}, &Contact::Key);
    contacts_.erase(std::ranges::unique(contacts_, {}, &Contact::Key).begin(), contacts_.end());
    Report();
}

// Box2D sees no contact unless one body is dynamic, and most of ours are moved by tweens. So: a sweep from the left.
void Physics::FindOverlaps() {
    candidates_.clear();
    for (const ColliderEntry& entry : colliders_) {
        const Collider& collider = *entry.collider;
        const Shape shape = collider.WorldShape();
        candidates_.push_back({entry, shape, shape.Bounds(), BodyOf(collider), IsHeard(collider.node())});
    }
    std::ranges::sort(candidates_, {}, [](const Candidate& candidate) { return candidate.bounds.min.x; });
    for (auto a = candidates_.begin(); a != candidates_.end(); ++a)
        for (auto b = a + 1; b != candidates_.end() && b->bounds.min.x <= a->bounds.max.x; ++b) Test(*a, *b);
}

void Physics::Test(const Candidate& a, const Candidate& b) {
    if (!(a.isHeard || b.isHeard) || a.bounds.min.y > b.bounds.max.y || b.bounds.min.y > a.bounds.max.y) return;
    const Collider& first = *a.entry.collider;
    const Collider& second = *b.entry.collider;
    const bool isTrigger = first.isTrigger || second.isTrigger;
    if (!isTrigger && (IsDynamic(a.body) || IsDynamic(b.body))) return;
    // The parts of one body do not touch each other, nor do two solids that have no body.
    if (a.body == b.body && (a.body || !isTrigger)) return;
    if (&first.node() == &second.node() || !first.Meets(second) || !a.shape.Overlaps(b.shape)) return;
    const Vec2 point = a.shape.Nearest(b.shape.Nearest(a.shape.centre));
    contacts_.push_back(Contact::Between(a.entry, b.entry, isTrigger, point, (point - a.shape.centre).Normalized()));
}

bool Physics::IsEnabled(const ColliderEntry& entry) const {
    return std::ranges::binary_search(colliders_, entry.id, {}, &ColliderEntry::id);
}

// Both sides hear of a contact even if the first to hear hides itself, as a bullet does.
template <class Notify>
void Physics::Tell(const Contact& contact, Notify notify) {
    const auto tellSide = [&](const Ref<Collider>& self, const Ref<Collider>& other, Vec2 normal) {
        if (!self) return;
        listeners_.clear();
        for (const auto& component : self->node().Components())
            if (component->IsContactListener()) listeners_.emplace_back(static_cast<ContactListener*>(component.get()));
        for (const auto& listener : listeners_)
            if (listener && listener->IsRunning()) notify(*listener, Collision{*other, contact.point, normal});
    };
    tellSide(contact.first.collider, contact.second.collider, -contact.normal);
    tellSide(contact.second.collider, contact.first.collider, contact.normal);
}

void Physics::Report() {
    for (const Contact& contact : lastContacts_) {
        if (!contact.isTrigger || Has(contacts_, contact) || !contact.first.collider || !contact.second.collider)
            continue;
        Tell(contact, [](ContactListener& listener, const Collision& with) { listener.OnTriggerExit(with.other); });
    }
    for (Contact& contact : contacts_) {
        const bool isNew = !Has(lastContacts_, contact);
        if (!isNew && !contact.isTrigger) continue;
        if (!IsEnabled(contact.first) || !IsEnabled(contact.second)) {
            if (isNew) contact.first.collider = nullptr;  // never entered, so it must not exit
            continue;
        }
        Tell(contact, [&](ContactListener& listener, const Collision& with) {
            if (!contact.isTrigger) return listener.OnCollisionEnter(with);
            isNew ? listener.OnTriggerEnter(with.other) : listener.OnTriggerStay(with.other);
        });
    }
}

}  // namespace wk
