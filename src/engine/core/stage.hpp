// Owns the node tree and the tasks, and takes them through the phases of a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/node.hpp"
#include "engine/core/scheduler.hpp"

namespace wk {

class Stage : public Ambient<Stage> {
public:
    Stage();
    ~Stage();

    static Node& Root() { return Current().root_; }
    // The root's two children: the scene being played, and what lives for the whole run.
    static Node& Scene() { return *Current().scene_; }
    static Node& Kept() { return *Current().kept_; }

    // Destroys the old scene, singletons and all, and only then creates the new one.
    void ReplaceScene(std::unique_ptr<Node> scene);

    // The phases, in order. The engine puts input and physics before Update, tweens after it, and draws before
    // EndFrame.
    void BeginFrame(float seconds);
    void Update();
    void LateUpdate();
    void EndFrame();

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;

    using ComponentList = std::vector<Ref<Component>>;

    void RunCreationHooks();
    void RunStartHooks();
    static void RunHooks(ComponentList& list, void (Component::*hook)(), bool Component::* isOverridden);
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

    int buildDepth_ = 0;
    ComponentList awaitingCreation_;
    ComponentList awaitingStart_;
    ComponentList affectedByActivation_;
    ComponentList updating_;
    ComponentList lateUpdating_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    Node root_{""};
    Ref<Node> scene_;
    Ref<Node> kept_;
};

}  // namespace wk
