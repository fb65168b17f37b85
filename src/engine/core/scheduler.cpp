#include "engine/core/scheduler.hpp"

#include <vector>

#include "engine/core/component.hpp"

namespace wk {
namespace {

// Frame lengths are floats: without slack, sixty frames of 1/60 s could fall just short of a second.
constexpr double kTimeSlack = 1e-5;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WK_NO_FRAME_POOL
#endif
#endif

#ifndef WK_NO_FRAME_POOL
// Frames in steps of this many bytes; larger ones are not kept.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 64;

// Never freed: a frame may be given back while the program ends.
std::vector<void*>* FreeFrames() {
    static auto* lists = new std::vector<void*>[kFrameClasses];
    return lists;
}
#endif

}  // namespace

namespace detail {

// Under the address sanitizer every frame is its own allocation, so that a use after its end is caught.
void* TakeFrame(std::size_t size) {
#ifndef WK_NO_FRAME_POOL
    const std::size_t kind = (size + kFrameGrain - 1) / kFrameGrain;
    if (kind < kFrameClasses) {
        std::vector<void*>& free = FreeFrames()[kind];
        if (free.empty()) return ::operator new(kind * kFrameGrain);
        void* frame = free.back();
        free.pop_back();
        return frame;
    }
#endif
    return ::operator new(size);
}

void GiveFrame(void* frame, std::size_t size) noexcept {
#ifndef WK_NO_FRAME_POOL
    const std::size_t kind = (size + kFrameGrain - 1) / kFrameGrain;
    if (kind < kFrameClasses) {
        FreeFrames()[kind].push_back(frame);
        return;
    }
#endif
    ::operator delete(frame, size);
}

}  // namespace detail

void Wait::Suspend(Routine& routine, std::coroutine_handle<> task) const {
    routine.wait_ = *this;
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

bool Routine::IsRunning() const { return IsAlive() && owner_ && owner_->taskEpoch_ == ownerEpoch_; }

bool Routine::IsDue() const {
    if (Time::Frame() < wait_.frame) return false;
    switch (wait_.kind) {
        case Wait::Kind::Frame: return IsRunning();
        case Wait::Kind::RealTime: return Time::Real() + kTimeSlack >= wait_.time && IsRunning();
        case Wait::Kind::GameTime: return Time::Game() + kTimeSlack >= wait_.time && IsRunning();
        case Wait::Kind::Condition: return IsRunning() && wait_.isMet(wait_.condition);
        case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Routine::Resume() {
    innermost_.resume();
    if (task_.frame_.done()) Stop();
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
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
