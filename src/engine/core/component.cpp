/*
 * Moves a component between running, disabled and destroyed. SetEnabled and Retire change a flag
 * and then call Refresh, which compares CanRun with isRunning_ and calls the hook for the
 * difference.
 */
#include "engine/core/component.hpp"

#include "engine/core/node.hpp"
#include "engine/core/stage.hpp"

namespace wk {

void Component::SetActive(bool isActive) const { node_->SetActive(isActive); }

bool Component::IsActive() const { return node_->IsActive(); }

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Refresh();
}

TaskHandle Component::Start(Task task) {
    return CanRun() ? Stage::Current().scheduler_.Start(*this, std::move(task)) : TaskHandle();
}

void Component::Restart(TaskHandle& handle, Task task) {
    handle.Stop();
    const TaskHandle started = Start(std::move(task));
    // The task's first step may itself have restarted the handle; the newer task wins.
    if (handle.IsRunning())
        started.Stop();
    else
        handle = started;
}

void Component::Destroy() {
    if (isRetired_) return;
    Retire();
    MarkGone();
    Stage::Current().Bury(node_->Release(*this));
}

bool Component::CanRun() const { return isEnabled_ && !isRetired_ && node_->IsActiveInHierarchy(); }

void Component::Refresh() {
    const bool canRun = CanRun();
    // Comes before the isCreated_ test, so tasks end even if no hook is due.
    if (!canRun) StopAllTasks();
    if (!isCreated_ || canRun == isRunning_) return;
    // Set before the hooks, so one that calls SetEnabled compares against the new state.
    isRunning_ = canRun;
    if (!canRun) return OnDisable();
    if (!isStarted_) Stage::Current().awaitingStart_.emplace_back(this);
    OnEnable();
}

void Component::Retire() {
    if (std::exchange(isRetired_, true)) return;
    // CanRun is now false, so a running component gets OnDisable before OnDestroy.
    Refresh();
    if (isCreated_) OnDestroy();
}

}  // namespace wk
