/*
 * Coroutines that wait and then call, or do so in a loop. They take the action by value, so it
 * lives in the coroutine's frame through the waits.
 */
#include "engine/core/delays.hpp"

namespace wk {

Task CallAfterIE(float seconds, Action action, bool isRealTime) {
    co_await Seconds(seconds, isRealTime);
    Call(std::move(action));
}

Task CallAfterFramesIE(int frames, Action action) {
    co_await Frames(frames);
    Call(std::move(action));
}

Task CallAtEndOfFrameIE(Action action) {
    co_await EndOfFrame();
    Call(std::move(action));
}

Task CallEveryIE(float seconds, Action action, bool isRealTime) {
    co_await NextFrame();
    // The wait is the loop's step, so the first call follows the single frame above.
    for (;; co_await Seconds(seconds, isRealTime))
        if (action) action();
}

Task CallTimesIE(float seconds, int times, std::function<void(int)> action, bool isRealTime) {
    for (int i = 0; i < times; ++i) {
        if (action) action(i);
        // Also waits after the last call, so the task ends one interval later.
        co_await Seconds(seconds, isRealTime);
    }
}

}  // namespace wk
