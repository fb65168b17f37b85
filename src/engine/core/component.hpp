// A piece of behaviour on a node, with its life-cycle hooks and its tasks.
#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"

namespace wk {

class Node;

// What a component is to the walk that draws and picks, which is too hot for dynamic casts.
enum class DrawRole : std::uint8_t { None, Scope, Drawable, HitArea };

class Component : public Object {
public:
    Component() = default;

    Node& node() const { return *node_; }
    DrawRole Role() const { return role_; }
    // What physics looks for on every node in every step, too often for a dynamic cast.
    bool IsBody() const { return isBody_; }
    bool IsContactListener() const { return isContactListener_; }

    // Shorthands for the node's own.
    void SetActive(bool isActive) const;
    bool IsActive() const;

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    // Created, enabled and on a node that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning_; }

    // Runs the task at once, up to its first wait. It dies when this component is disabled or destroyed, and does
    // not start at all if it already is.
    TaskHandle Start(Task task);
    // Stops what `handle` refers to, then starts the task in its place.
    void Restart(TaskHandle& handle, Task task);
    void StopAllTasks() { ++taskEpoch_; }

    // Removes only this component; `node().Destroy()` removes the node.
    void Destroy();

protected:
    explicit Component(DrawRole role) : role_(role) {}
    void MarkAsBody() { isBody_ = true; }
    void MarkAsContactListener() { isContactListener_ = true; }

    // Layout: adds children and wires the fields that point at them. Runs as the component is added, maybe while
    // another scene is still playing, so it reads no game state.
    virtual void OnBuild() {}
    // The subtree has been built and attached, active or not, and its singletons are claimed. Children come first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, when first active: after every creation hook of the subtree and before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() { hasUpdate_ = false; }
    // After the frame's updates, tasks and tweens.
    virtual void OnLateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // False makes the node destroy itself before any hook runs.
    virtual bool Claim() { return true; }

private:
    friend class Node;
    friend class Routine;
    friend class Stage;

    bool CanRun() const;
    void Refresh();
    void Retire();

    Node* node_ = nullptr;
    std::uint32_t taskEpoch_ = 0;
    DrawRole role_ = DrawRole::None;
    bool isBody_ = false;
    bool isContactListener_ = false;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isRunning_ = false;
    bool isRetired_ = false;
    // Cleared by the default hooks, so that a component without them costs nothing after its first frame.
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

// The first one created becomes `Instance`; a later one destroys its own node.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Ref<T> Instance;

protected:
    using Base::Base;

    bool Claim() override {
        if (Instance) return false;
        Instance = static_cast<T*>(this);
        return true;
    }
};

}  // namespace wk
