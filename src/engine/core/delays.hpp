// Calls made later, or again and again, as tasks for the caller to start.
#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"

namespace wk {

Task CallAfterIE(float seconds, Action action, bool isRealTime = true);
Task CallAfterFramesIE(int frames, Action action);
Task CallAtEndOfFrameIE(Action action);
// The first call comes after a frame, and the calls go on until the task is stopped.
Task CallEveryIE(float seconds, Action action, bool isRealTime = true);
// The first call, counted 0, comes at once.
Task CallTimesIE(float seconds, int times, std::function<void(int)> action, bool isRealTime = true);

}  // namespace wk
