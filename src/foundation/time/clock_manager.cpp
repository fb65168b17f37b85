/*
 * Counts down in a task on the owner, with a tick for each second left and a call at the end.
 * StopClock raises stops, by which a countdown sees that it was cancelled or replaced.
 */
#include "foundation/time/clock_manager.hpp"

#include "foundation/app/game_controller.hpp"

namespace wk {

ClockManager::ClockManager(Component& owner, bool isLocal) : owner(owner) {
    if (!isLocal) GameController::OnResetLocalGame.Add(this, [this] { StopClock(); });
}

void ClockManager::StartClockDown(int time, bool isUsingUnScaleTime, Tick actionOnTime, Action onDone) {
    StopClock();
    if (!owner) return;
    const Ref<ClockManager> self = this;
    const int stopsAtStart = stops;
    const TaskHandle started =
        owner->Start(CountDownIE(time, isUsingUnScaleTime, std::move(actionOnTime), std::move(onDone)));
    // If a callback stopped, restarted or destroyed the clock during Start, this handle must not
    // replace task.
    if (self && stops == stopsAtStart) task = started;
}

void ClockManager::StopClock() {
    ++stops;
    isRunning = false;
    currentTime = 0;
    task.Stop();
}

Task ClockManager::CountDownIE(int time, bool isRealTime, Tick actionOnTime, Action onDone) {
    const Ref<ClockManager> self = this;
    const int stopsAtStart = stops;
    // Each tick is due a second after the last was due, not after the frame that served it: nothing drifts.
    double due = isRealTime ? Time::Real() : Time::Game();
    isRunning = true;
    // A time of 3 ticks 3, 2, 1, 0 and is then done; zero or less ticks once.
    for (currentTime = time;; --currentTime) {
        if (actionOnTime) actionOnTime(currentTime);
        // The tick may have destroyed the clock, so self is tested before any member is read.
        if (!self || stops != stopsAtStart) co_return;
        if (currentTime <= 0) break;
        due += 1;
        co_await (isRealTime ? UntilRealTime(due) : UntilGameTime(due));
    }
    isRunning = false;
    if (onDone) onDone();
}

}  // namespace wk
