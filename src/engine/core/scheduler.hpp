// Keeps the started tasks and resumes them, in the order they were started, when their waits are over.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.hpp"

namespace wk {

class Component;

// One started task, with the chain of tasks it is awaiting.
class Routine : public Object, public detail::Pooled {
public:
    Routine(Component& owner, Task task);

    bool IsRunning() const;
    void Stop() { MarkGone(); }

private:
    friend class Scheduler;
    friend struct Wait;

    bool IsDue() const;
    void Resume();

    Ref<Component> owner_;
    std::uint32_t ownerEpoch_;
    Task task_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
};

class Scheduler {
public:
    TaskHandle Start(Component& owner, Task task);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    // Stopped tasks are freed here and nowhere else, so none is ever freed while it runs.
    void Sweep();

private:
    std::vector<std::unique_ptr<Routine>> routines_;
};

}  // namespace wk
