#include "engine/physics/physics.hpp"

#include <algorithm>
#include <bit>

namespace wk {
namespace {

// After a long frame the world falls behind rather than making the next frame longer still.
constexpr float kMaxBacklog = 20 * Physics::kStepSeconds;
// So that rounding never turns a steady step a frame into none and then two.
constexpr float kStepSlack = Physics::kStepSeconds / 100;

// A collider that moves further in one step has been placed, not slid, and meets nothing on its way.
constexpr float kMaxSweep = 1;
constexpr int kMaxSweepSteps = 32;
constexpr float kHuge = 1e30f;

bool IsDynamic(const Body* body) { return body && body->kind == Body::Kind::Dynamic; }

float Low(const Rect& bounds, int axis) { return axis == 0 ? bounds.min.x : bounds.min.y; }
float High(const Rect& bounds, int axis) { return axis == 0 ? bounds.max.x : bounds.max.y; }
std::uint64_t Second(const Contact& contact) { return contact.second.id << 1 | (contact.isTrigger ? 1u : 0u); }

float ShortestReach(const Shape& shape) { return std::max(std::min(shape.halfSize.x, shape.halfSize.y), 0.01f); }

bool IsHeard(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return component->IsContactListener(); });
}

}  // namespace

void Physics::Update() {
    backlog_ = std::min(backlog_ + (followsRealTime_ ? Time::RealDelta() : Time::GameDelta()), kMaxBacklog);
    for (; backlog_ >= kStepSeconds - kStepSlack; backlog_ -= kStepSeconds) Step();
}

// Ties go to the collider enabled first.
std::optional<LineHit> Physics::LineCast(Vec2 from, Vec2 to, const LineFilter& filter) {
    std::optional<LineHit> nearest;
    for (const ColliderEntry& entry : Current().colliders_) {
        Collider& collider = *entry.collider;
        if ((filter.layers & Collider::LayerBit(collider.layer)) == 0 || (collider.isTrigger && !filter.hitsTriggers) ||
            (filter.ignoring && collider.node().IsWithin(*filter.ignoring)))
            continue;
        const std::optional<ShapeHit> hit = collider.WorldShape().Cast(from, to);
        if (hit && (!nearest || hit->fraction < nearest->fraction))
            nearest = LineHit{&collider, Lerp(from, to, hit->fraction), hit->normal, hit->fraction};
    }
    return nearest;
}

void Physics::Remove(Collider& collider) {
    const auto found = std::ranges::lower_bound(colliders_, collider.spell_, {}, &ColliderEntry::id);
    if (found != colliders_.end() && found->id == collider.spell_) colliders_.erase(found);
    collider.spell_ = 0;
}

void Physics::Step() {
    onStep_();
    contacts_.swap(lastContacts_);
    std::swap(table_, lastTable_);
    contacts_.clear();
    solver_.Step(kStepSeconds, kGravity, colliders_, contacts_);
    FindOverlaps();
    KeepFirstOfEach();
    Report();
}

void ContactTable::Clear(std::size_t expected) {
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, expected * 2));
    slots_.assign(size, {});
}

std::size_t ContactTable::Home(std::uint64_t first, std::uint64_t second) const {
    const std::uint64_t mixed = (first * 0x9E3779B97F4A7C15u) ^ (second * 0xC2B2AE3D27D4EB4Fu);
    return static_cast<std::size_t>(mixed >> 32) & (slots_.size() - 1);
}

std::size_t ContactTable::Insert(const Contact& contact, std::size_t index) {
    const std::uint64_t second = Second(contact);
    for (std::size_t at = Home(contact.first.id, second);; at = (at + 1) & (slots_.size() - 1)) {
        Slot& slot = slots_[at];
        if (slot.first == 0) {
            slot = {contact.first.id, second, index};
            return kNone;
        }
        if (slot.first == contact.first.id && slot.second == second) return slot.index;
    }
}

std::size_t ContactTable::Find(const Contact& contact) const {
    if (slots_.empty()) return kNone;
    const std::uint64_t second = Second(contact);
    for (std::size_t at = Home(contact.first.id, second);; at = (at + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[at];
        if (slot.first == 0) return kNone;
        if (slot.first == contact.first.id && slot.second == second) return slot.index;
    }
}

// Box2D may report a pair more than once in a step.
void Physics::KeepFirstOfEach() {
    table_.Clear(contacts_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < contacts_.size(); ++i)
        if (table_.Insert(contacts_[i], kept) == ContactTable::kNone) {
            if (kept != i) contacts_[kept] = contacts_[i];
            ++kept;
        }
    contacts_.resize(kept);
}

// Box2D sees no contact unless one body is dynamic, and most of ours are moved by tweens. So: a sweep and prune of our
// own, layer by layer, along whichever axis the colliders spread more.
void Physics::FindOverlaps() {
    candidates_.clear();
    Rect spread{{kHuge, kHuge}, {-kHuge, -kHuge}};
    for (const ColliderEntry& entry : colliders_) {
        Collider& collider = *entry.collider;
        const Shape shape = collider.WorldShape();
        Vec2 travel = collider.isPlaced_ ? shape.centre - collider.sweptFrom_ : Vec2{};
        if (travel.Length() > kMaxSweep) travel = {};
        collider.sweptFrom_ = shape.centre;
        collider.isPlaced_ = true;
        const Rect bounds = shape.Bounds();
        const Rect start{bounds.min - travel, bounds.max - travel};
        spread = {{std::min(spread.min.x, shape.centre.x), std::min(spread.min.y, shape.centre.y)},
                  {std::max(spread.max.x, shape.centre.x), std::max(spread.max.y, shape.centre.y)}};
        candidates_.push_back({.entry = entry,
                               .shape = shape,
                               .travel = travel,
                               .bounds = {{std::min(bounds.min.x, start.min.x), std::min(bounds.min.y, start.min.y)},
                                          {std::max(bounds.max.x, start.max.x), std::max(bounds.max.y, start.max.y)}},
                               .body = BodyOf(collider),
                               .layerBit = Collider::LayerBit(collider.layer),
                               .meets = collider.meetsLayers & layers_.Row(collider.layer),
                               .isHeard = IsHeard(collider.node())});
    }
    sweepAxis_ = spread.Size().y > spread.Size().x ? 1 : 0;
    std::ranges::sort(candidates_, {}, [this](const Candidate& candidate) {
        return std::tuple(candidate.layerBit, Low(candidate.bounds, sweepAxis_), candidate.entry.id);
    });

    groups_.clear();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate& candidate = candidates_[i];
        if (groups_.empty() || candidates_[groups_.back().begin].layerBit != candidate.layerBit)
            groups_.push_back({.begin = i});
        Group& group = groups_.back();
        group.end = i + 1;
        group.meets |= candidate.meets;
        group.isHeard |= candidate.isHeard;
    }
    for (auto first = groups_.begin(); first != groups_.end(); ++first)
        for (auto second = first; second != groups_.end(); ++second) {
            const std::uint32_t firstBit = candidates_[first->begin].layerBit;
            const std::uint32_t secondBit = candidates_[second->begin].layerBit;
            if (!(first->isHeard || second->isHeard) || (first->meets & secondBit) == 0 ||
                (second->meets & firstBit) == 0)
                continue;
            first == second ? Sweep(*first) : Sweep(*first, *second);
        }
}

void Physics::Sweep(const Group& group) {
    const auto end = candidates_.begin() + static_cast<std::ptrdiff_t>(group.end);
    for (auto a = candidates_.begin() + static_cast<std::ptrdiff_t>(group.begin); a != end; ++a)
        for (auto b = a + 1; b != end && Low(b->bounds, sweepAxis_) <= High(a->bounds, sweepAxis_); ++b) Test(*a, *b);
}

// Each pair is met as the one of them that starts later along the axis is reached.
void Physics::Sweep(const Group& first, const Group& second) {
    std::size_t i = first.begin;
    std::size_t j = second.begin;
    while (i < first.end && j < second.end) {
        const bool isFirst = Low(candidates_[i].bounds, sweepAxis_) <= Low(candidates_[j].bounds, sweepAxis_);
        const Candidate& a = candidates_[isFirst ? i : j];
        const std::size_t otherEnd = isFirst ? second.end : first.end;
        const float reach = High(a.bounds, sweepAxis_);
        for (std::size_t k = isFirst ? j : i; k < otherEnd && Low(candidates_[k].bounds, sweepAxis_) <= reach; ++k)
            Test(a, candidates_[k]);
        ++(isFirst ? i : j);
    }
}

bool Physics::IsStill(const Candidate& candidate) {
    return (!candidate.body || candidate.body->kind == Body::Kind::Static) && candidate.travel == Vec2{};
}

// The earlier enabled is always `a`, so that the point found does not hang on the order of the sweep.
void Physics::Test(const Candidate& first, const Candidate& second) {
    const bool isInOrder = first.entry.id < second.entry.id;
    const Candidate& a = isInOrder ? first : second;
    const Candidate& b = isInOrder ? second : first;
    if (!(a.isHeard || b.isHeard) || (a.meets & b.layerBit) == 0 || (b.meets & a.layerBit) == 0) return;
    const int across = 1 - sweepAxis_;
    if (Low(a.bounds, across) > High(b.bounds, across) || Low(b.bounds, across) > High(a.bounds, across)) return;
    const Collider& colliderA = *a.entry.collider;
    const Collider& colliderB = *b.entry.collider;
    const bool isTrigger = colliderA.isTrigger || colliderB.isTrigger;
    if (!isTrigger && (IsDynamic(a.body) || IsDynamic(b.body))) return;
    // The parts of one body do not touch each other, nor do two solids that stand still.
    if ((a.body && a.body == b.body) || (!isTrigger && IsStill(a) && IsStill(b))) return;
    if (&colliderA.node() == &colliderB.node()) return;
    // Along the way, in steps short enough that neither can pass the other unseen.
    const Vec2 travel = a.travel - b.travel;
    const float reach = std::min(ShortestReach(a.shape), ShortestReach(b.shape));
    int steps = 1;
    if (Dot(travel, travel) > reach * reach)
        steps = std::min(kMaxSweepSteps, static_cast<int>(std::ceil(travel.Length() / reach)));
    for (int step = 1; step <= steps; ++step) {
        const float behind = 1 - ToFloat(step) / ToFloat(steps);
        Shape shapeA = a.shape;
        Shape shapeB = b.shape;
        shapeA.centre -= a.travel * behind;
        shapeB.centre -= b.travel * behind;
        if (!shapeA.Overlaps(shapeB)) continue;
        // Only a collision tells where it happened.
        const Vec2 point = isTrigger ? Vec2{} : shapeA.Nearest(shapeB.Nearest(shapeA.centre));
        const Vec2 normal = isTrigger ? Vec2{} : (point - shapeA.centre).Normalized();
        contacts_.push_back(Contact::Between(a.entry, b.entry, isTrigger, point, normal));
        return;
    }
}

// Both sides hear of a contact even if the first to hear hides itself, as a bullet does.
template <class Notify>
void Physics::Tell(const Contact& contact, Notify notify) {
    const auto tellSide = [&](const Ref<Collider>& self, const Ref<Collider>& other, Vec2 normal) {
        if (!self) return;
        listeners_.clear();
        ContactListener* first = nullptr;
        for (const auto& component : self->node().Components()) {
            if (!component->IsContactListener()) continue;
            auto* listener = static_cast<ContactListener*>(component.get());
            if (!first) {
                first = listener;
                continue;
            }
            if (listeners_.empty()) listeners_.emplace_back(first);
            listeners_.emplace_back(listener);
        }
        // A lone listener needs no guard against another that it destroys.
        if (listeners_.empty()) {
            if (first && first->IsRunning()) notify(*first, Collision{*other, contact.point, normal});
            return;
        }
        for (const auto& listener : listeners_)
            if (listener && listener->IsRunning()) notify(*listener, Collision{*other, contact.point, normal});
    };
    tellSide(contact.first.collider, contact.second.collider, -contact.normal);
    tellSide(contact.second.collider, contact.first.collider, contact.normal);
}

// What ended, in the order it was found in the last step; then what goes on or began, in the order found now.
void Physics::Report() {
    for (Contact& contact : contacts_) contact.isNew = lastTable_.Find(contact) == ContactTable::kNone;
    for (const Contact& contact : lastContacts_) {
        if (!contact.isTrigger || !contact.first.collider || !contact.second.collider ||
            table_.Find(contact) != ContactTable::kNone)
            continue;
        Tell(contact, [](ContactListener& listener, const Collision& with) { listener.OnTriggerExit(with.other); });
    }
    for (Contact& contact : contacts_) {
        const bool isNew = contact.isNew;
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
