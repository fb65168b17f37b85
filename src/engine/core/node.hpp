// A named place in the scene tree, with a rectangle, a transform and components. Sibling order is draw order.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/placement.hpp"

namespace wk {

// Holds back creation hooks while a subtree is put together in place; they run when the outermost scope ends.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

class Node final : public Object {
public:
    // Detached: nothing in it runs until it is attached to the stage.
    explicit Node(std::string name, const Placement& placement = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const;

    // The tree

    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const;
    // For loops that neither add, remove nor reorder children.
    std::span<Node* const> Children() const { return childPointers_; }
    // Depth first, this node and inactive ones included.
    Node* Find(std::string_view name);
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string name, const Placement& placement = {});
    Node& Attach(std::unique_ptr<Node> child);
    // Room for this many children, so that a pool moving nodes in and out allocates nothing once it is big enough.
    void ReserveChildren(int count);
    // Becomes the last child. Keeps its placement, so it moves with the change of parent.
    void SetParent(Node& parent);
    void KeepAcrossScenes();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    bool IsActive() const { return isActive_; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool isActive);

    // The hooks run and the subtree reads as gone at once; its memory stands until the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These three include this node and inactive ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const Node* child : Children())
            if (T* found = child->GetInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // Space. Nothing is cached, so every answer is right straight after any change, on hidden nodes too.

    Placement placement;
    Vec2 scale{1, 1};
    float rotation = 0;
    float pulse = 1;  // multiplies the scale, so that a button's squash and a tween never fight over it

    void SetScale(float uniform) { scale = {uniform, uniform}; }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { placement.sizeDelta += size - Size(); }
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // `placement.position` is the anchored position; the local one is measured from the parent's pivot.
    Vec2 LocalPosition() const { return placement.AnchorIn(ParentRect()) + placement.position; }
    void SetLocalPosition(Vec2 position) { placement.position = position - placement.AnchorIn(ParentRect()); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);

    Affine LocalToWorld() const;
    // For walks from the top, which know the parent's rectangle already.
    Affine LocalToParent(const Rect& parentRect) const {
        return Affine::From(placement.AnchorIn(parentRect) + placement.position, rotation, scale * pulse);
    }

    // Makes this the root of a screen canvas: it covers the view in canvas units, wherever its parent is.
    void PinToScreen() { isPinnedToScreen_ = true; }
    bool IsPinnedToScreen() const { return isPinnedToScreen_; }

private:
    friend class Component;
    friend class Stage;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const Node* child : Children()) child->Collect(found);
    }

    Component& AddComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    void GoOnStage();
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    void MarkSubtreeGone();

    Node* parent_ = nullptr;
    bool isActive_ = true;
    bool isActiveInHierarchy_ = false;
    bool isOnStage_ = false;
    bool isPinnedToScreen_ = false;
    bool isDestroying_ = false;
    std::vector<Node*> childPointers_;  // in sibling order
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;  // ownership only
    std::string name_;
};

}  // namespace wk
