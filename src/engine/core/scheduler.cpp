/*
 * Runs coroutine tasks on behalf of components. Start runs a task at once up to its first wait,
 * which stores itself and the suspended coroutine in the Routine; later passes poll that wait and
 * resume the task when it is over. A routine that finishes, is stopped or loses its owner is
 * skipped from then on, but stays in the list until Sweep.
 */
#include "engine/core/scheduler.hpp"

#include <vector>

#include "engine/core/component.hpp"

namespace wk {
namespace {

// Frame lengths are floats: without slack, sixty frames of 1/60 s could fall just short of a second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void Wait::Suspend(Routine& routine, std::coroutine_handle<> task) const {
    routine.wait_ = *this;
    // This may be a nested, awaited task, so resuming continues there and not in the outermost
    // one.
    routine.innermost_ = task;
}

TaskHandle::TaskHandle(Routine& routine) : routine_(routine) {}

bool TaskHandle::IsRunning() const { return routine_ && routine_->IsRunning(); }

void TaskHandle::Stop() const {
    if (routine_) routine_->Stop();
}

Routine::Routine(Component& owner, Task task)
    : owner_(owner), ownerEpoch_(owner.taskEpoch_), task_(std::move(task)), innermost_(task_.frame_) {
    task_.frame_.promise().routine = this;
}

// Comparing epochs ends all of an owner's earlier tasks as soon as its taskEpoch_ changes, with no
// search through the list.
bool Routine::IsRunning() const { return IsAlive() && owner_ && owner_->taskEpoch_ == ownerEpoch_; }

bool Routine::IsDue() const {
    if (Time::Frame() < wait_.frame) return false;
    switch (wait_.kind) {
        case Wait::Kind::Frame: return IsRunning();
        case Wait::Kind::RealTime: return Time::Real() + kTimeSlack >= wait_.time && IsRunning();
        case Wait::Kind::GameTime: return Time::Game() + kTimeSlack >= wait_.time && IsRunning();
        // IsRunning comes first, so the condition is not evaluated once the owner is gone.
        case Wait::Kind::Condition: return IsRunning() && wait_.isMet(wait_.condition);
        case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Routine::Resume() {
    innermost_.resume();
    // Tests the outermost frame: a nested task that finishes does not end the routine.
    if (task_.frame_.done()) Stop();
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
    // The reference survives growth of the vector, since the routine itself lives on the heap.
    Routine& routine = *routines_.emplace_back(std::make_unique<Routine>(owner, std::move(task)));
    routine.Resume();
    return TaskHandle(routine);
}

// Both loops go by index: a resumed task may start others.
void Scheduler::ResumeDue() {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->IsDue()) routines_[i]->Resume();
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->wait_.kind == Wait::Kind::EndOfFrame && routines_[i]->IsRunning()) routines_[i]->Resume();
}

void Scheduler::Sweep() {
    // Freeing a task runs its locals' destructors, which may start another.
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (!routines_[i]->IsRunning()) std::exchange(routines_[i], nullptr).reset();
    std::erase(routines_, nullptr);
}

}  // namespace wk
