/*
 * Owns the live tree and drives its hooks through the frame. New components are claimed, created
 * and refreshed in batches, then started, which enters them in the update lists. Destroyed nodes
 * wait in the graveyard until EndFrame, so that call must come after the frame's other work.
 */
#include "engine/core/stage.hpp"

namespace wk {

Stage::Stage() {
    Time::Reset();
    // The root is never attached to anything, so its flags are set by hand; children take theirs
    // from it.
    root_.isOnStage_ = root_.isActiveInHierarchy_ = true;
    scene_ = root_.AddChild("Scene");
    kept_ = root_.AddChild("Kept");
}

Stage::~Stage() {
    scene_->Destroy();
    kept_->Destroy();
    // Frees the two buried branches while the stage's members still exist.
    EndFrame();
}

void Stage::ReplaceScene(std::unique_ptr<Node> scene) {
    scene_->Destroy();
    scene_ = *scene;
    // Keeps the depth above zero through Attach, so creation hooks run once the scene has its
    // place before Kept.
    const BuildScope scope;
    root_.Attach(std::move(scene)).SetAsFirstSibling();
}

void Stage::BeginFrame(float seconds) {
    Time::Advance(seconds);
    RunStartHooks();
}

void Stage::Update() {
    RunStartHooks();
    RunHooks(updating_, &Component::OnUpdate, &Component::hasUpdate_);
    scheduler_.ResumeDue();
}

void Stage::LateUpdate() {
    RunStartHooks();  // nothing is drawn before it has started
    RunHooks(lateUpdating_, &Component::OnLateUpdate, &Component::hasLateUpdate_);
}

void Stage::EndFrame() {
    scheduler_.ResumeAtEndOfFrame();
    scheduler_.Sweep();
    // Each object leaves the list before it is freed, so a destructor may bury more, which the
    // loop then also frees.
    while (!graveyard_.empty()) {
        const auto object = std::move(graveyard_.back());
        graveyard_.pop_back();
    }
}

void Stage::RunCreationHooks() {
    // Taken out first: what a hook builds is created at once, in a batch of its own.
    const ComponentList batch = std::exchange(awaitingCreation_, {});
    for (const auto& component : batch)
        if (component && !component->Claim()) component->node().Destroy();
    // The whole batch is created before any of it is refreshed. Each pass checks again, as an
    // earlier hook may have destroyed a later component.
    for (const auto& component : batch) {
        if (!component) continue;
        component->OnCreate();
        component->isCreated_ = true;
    }
    for (const auto& component : batch)
        if (component) component->Refresh();
}

void Stage::RunStartHooks() {
    // The size is read on each turn, so components queued by an OnStart are started in the same
    // pass.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* component = awaitingStart_[i].Get();
        if (!component || !component->isRunning_ || std::exchange(component->isStarted_, true)) continue;
        updating_.emplace_back(component);
        lateUpdating_.emplace_back(component);
        component->OnStart();
    }
    awaitingStart_.clear();
}

void Stage::RunHooks(ComponentList& list, void (Component::*hook)(), bool Component::* isOverridden) {
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !(*component.*isOverridden); });
    for (const auto& entry : list)
        if (Component* component = entry.Get(); component && component->isRunning_) (component->*hook)();
}

}  // namespace wk
