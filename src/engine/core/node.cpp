/*
 * Changes the scene tree while keeping ownership, sibling order and activity in step. Owners and
 * order live in separate vectors, so adding or removing a child touches both. Attaching links a
 * subtree, puts it on stage, queues its components for creation and settles its active flags.
 * Destroying retires the components, marks the subtree gone and hands its memory to the stage.
 * Both go through Stage::Current(), so they need a current stage.
 */
#include "engine/core/node.hpp"

#include <algorithm>

#include "engine/core/camera.hpp"
#include "engine/core/stage.hpp"

namespace wk {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    // The object must be in the vector, as the iterator is dereferenced without a check. Moving
    // the owner out first keeps the object alive through the erase.
    const auto found = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    auto owner = std::move(*found);
    owners.erase(found);
    return owner;
}

}  // namespace

BuildScope::BuildScope() { ++Stage::Current().buildDepth_; }

BuildScope::~BuildScope() {
    Stage& stage = Stage::Current();
    // A nested scope takes the depth from 1 to 2 and back to 1, which runs nothing; the drop from
    // 1 to 0 runs the hooks for the whole batch.
    if (--stage.buildDepth_ == 0) stage.RunCreationHooks();
}

Node::Node(std::string name, const Placement& placement) : placement(placement), name_(std::move(name)) {}

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fatal(Path() + " has no child " + std::to_string(index));
    return *childPointers_[index];
}

Node* Node::Find(std::string_view name) {
    if (name_ == name) return this;
    for (Node* child : Children())
        if (Node* found = child->Find(name)) return found;
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name, const Placement& childPlacement) {
    return Attach(std::make_unique<Node>(std::move(name), childPlacement));
}

Node& Node::Attach(std::unique_ptr<Node> owner) {
    Node& child = *children_.emplace_back(std::move(owner));
    childPointers_.push_back(&child);
    child.parent_ = this;
    // Ends on return, after the two lines below, so creation hooks find the child linked, on stage
    // and with its active flags settled.
    const BuildScope scope;
    // Detach leaves isOnStage_ set, so a node that moves within the stage does not have its
    // components queued for creation twice.
    if (isOnStage_ && !child.isOnStage_) child.GoOnStage();
    child.RefreshActive();
    return child;
}

void Node::ReserveChildren(int count) {
    const auto room = static_cast<std::size_t>(std::max(count, 0));
    children_.reserve(room);
    childPointers_.reserve(room);
}

std::unique_ptr<Node> Node::Detach() {
    std::erase(parent_->childPointers_, this);
    // Needs a parent. The exchange clears parent_ yet still yields the old one, whose children_
    // gives up ownership.
    return Extract(std::exchange(parent_, nullptr)->children_, *this);
}

void Node::SetParent(Node& parent) {
    if (!IsAlive()) return;
    // Moving under its own descendant would cut the branch off from the tree and leave it owning
    // itself.
    Require(parent_ && !parent.IsWithin(*this), "a root cannot move, nor a node move into itself");
    parent.Attach(Detach());
}

void Node::KeepAcrossScenes() {
    if (!IsWithin(Stage::Kept())) SetParent(Stage::Kept());
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->childPointers_, this) - parent_->childPointers_.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->childPointers_;
    std::erase(siblings, this);
    // The index is the final position, because the node is taken out first: moving A to 2 in A B C
    // leaves B C, and inserting at 2 gives B C A. Larger values clamp to the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetActive(bool isActive) {
    isActive_ = isActive;
    RefreshActive();
}

void Node::GoOnStage() {
    isOnStage_ = true;
    // Children go first, so in a subtree attached whole the components of descendants are queued,
    // and created, before those of their ancestors.
    for (Node* child : Children()) child->GoOnStage();
    for (const auto& component : components_) Stage::Current().awaitingCreation_.emplace_back(*component);
}

// All flags change before any hook runs, since a hook may rearrange the tree. Nested calls stack on the same list.
void Node::RefreshActive() {
    auto& affected = Stage::Current().affectedByActivation_;
    // If an outer call holds entries 0 to 3, a nested one works from 4 and trims back to 4. Access
    // is by index because nested calls may reallocate the list.
    const std::size_t first = affected.size();
    PropagateActive(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i)
        if (Component* component = affected[i].Get()) component->Refresh();
    affected.resize(first);
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool isActive = isOnStage_ && isActive_ && (!parent_ || parent_->isActiveInHierarchy_);
    // An unchanged flag ends the walk, since descendants depend on this node's state: switching a
    // node under a hidden parent collects nothing.
    if (std::exchange(isActiveInHierarchy_, isActive) == isActive) return;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (Node* child : Children()) child->PropagateActive(affected);
}

void Node::Destroy() {
    // The node stays alive while its hooks run, so isDestroying_ is what stops a hook from
    // destroying it a second time.
    if (!IsAlive() || std::exchange(isDestroying_, true)) return;
    Require(parent_ != nullptr, "a root is destroyed by its owner");
    // An earlier hook may rescue a descendant by moving it out, as pools do.
    for (Component* component : GetAllInChildren<Component>())
        if (component->node_->IsWithin(*this)) component->Retire();
    MarkSubtreeGone();
    Stage::Current().Bury(Detach());
}

void Node::MarkSubtreeGone() {
    MarkGone();
    isOnStage_ = isActiveInHierarchy_ = false;
    for (const auto& component : components_) component->MarkGone();
    for (Node* child : Children()) child->MarkSubtreeGone();
}

void Node::DestroyChildren() {
    // Walks a copy, because each Destroy erases its child from childPointers_.
    for (Node* child : std::vector(childPointers_)) child->Destroy();
}

Component& Node::AddComponent(std::unique_ptr<Component> owner) {
    Component& component = *components_.emplace_back(std::move(owner));
    component.node_ = this;
    const BuildScope scope;
    component.OnBuild();
    // Queued after OnBuild, so components that OnBuild adds on stage come earlier in the batch.
    // Off stage, GoOnStage queues it later.
    if (isOnStage_) Stage::Current().awaitingCreation_.emplace_back(component);
    return component;
}

std::unique_ptr<Component> Node::Release(Component& component) { return Extract(components_, component); }

Rect Node::LocalRect() const {
    if (isPinnedToScreen_) return Rect::Around({}, Screen::CanvasSize());
    // With equal anchors the parent's size is multiplied by zero, so an empty rectangle gives the
    // same answer without a walk up the tree. A sizeDelta of 300 x 100 with a centred pivot spans
    // -150 to 150 and -50 to 50.
    return placement.RectIn(placement.anchorMin == placement.anchorMax ? Rect{} : ParentRect());
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->LocalToWorld().Inverse() * position : position);
}

Affine Node::LocalToWorld() const {
    if (isPinnedToScreen_) return Screen::CanvasRootToWorld();
    const Affine local = LocalToParent(ParentRect());
    return parent_ ? parent_->LocalToWorld() * local : local;
}

}  // namespace wk
