// A countdown in whole seconds that calls back on every tick, and once more when it is over.
#pragma once

#include <functional>

#include "engine/core/component.hpp"

namespace wk {

// Usually a field of its owner: `ClockManager clock{*this};`. It runs as a task of the owner, so it stands still for
// good once that is disabled. A callback may stop, restart or destroy it.
class ClockManager : public Object {
public:
    using Tick = std::function<void(int secondsLeft)>;

    // A reset of the local game stops every countdown that is not local.
    explicit ClockManager(Component& owner, bool isLocal = false);
    ~ClockManager() override { task.Stop(); }

    // Ticks `time` before it returns, then each second down to 0. Either callback may be empty.
    void StartClockDown(int time, bool isUsingUnScaleTime, Tick actionOnTime, Action onDone = {});
    // Without calling `onDone`.
    void StopClock();

    bool IsRunning() const { return isRunning; }
    int CurrentTime() const { return currentTime; }

private:
    Task CountDownIE(int time, bool isRealTime, Tick actionOnTime, Action onDone);

    Ref<Component> owner;
    TaskHandle task;
    int stops = 0;  // lets a countdown see that one of its own callbacks has ended it
    bool isRunning = false;
    int currentTime = 0;
};

}  // namespace wk
