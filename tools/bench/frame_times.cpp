/*
 * Measures each frame between a Start() and a Stop(), and Report() turns the gathered figures into
 * benchmark counters. Start() notes the clocks and counts, and Stop() adds the differences, so the
 * two must be called in pairs on the same thread. The renderer's batch has to be built before
 * Stop(), which reads its draw calls.
 */
#include "frame_times.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "allocations.hpp"
#include "engine/render/renderer.hpp"

namespace wk {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

rusage ThreadUsage() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

double P99(std::vector<double>& values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Sorting loses the order of the frames. For 600 values this is index 594, with five above it;
    // a single value gives index 0.
    return values[values.size() * 99 / 100];
}

}  // namespace

FrameTimes::FrameTimes(int frames) {
    work_.reserve(static_cast<std::size_t>(frames));
    wall_.reserve(static_cast<std::size_t>(frames));
}

void FrameTimes::Start() {
    const rusage usage = ThreadUsage();
    waitsStart_ = usage.ru_nvcsw;
    setAsideStart_ = usage.ru_nivcsw;
    wallStart_ = Milliseconds(CLOCK_MONOTONIC);
    allocationsStart_ = AllocationCount();
    // Read last here and first in Stop(), so that the other readings stay out of the work time.
    workStart_ = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    TraceAllocations(true);
}

void FrameTimes::Stop() {
    TraceAllocations(false);
    const double work = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - workStart_;
    const double wall = Milliseconds(CLOCK_MONOTONIC) - wallStart_;
    const std::size_t made = AllocationCount() - allocationsStart_;
    allocations_ += made;
    allocatingFrames_ += made > 0 ? 1 : 0;
    drawCalls_ = std::max(drawCalls_, Renderer::Current().Stats().drawCalls);
    const rusage usage = ThreadUsage();
    work_.push_back(work);
    wall_.push_back(wall);
    // Counts frames, not switches: five waits in one frame add one.
    waitingFrames_ += usage.ru_nvcsw > waitsStart_ ? 1 : 0;
    setAsideFrames_ += usage.ru_nivcsw > setAsideStart_ ? 1 : 0;
}

void FrameTimes::Report(benchmark::State& state) {
    PrintAllocationStacks();
    state.counters["p99_ms"] = P99(work_);
    state.counters["wall p99_ms"] = P99(wall_);
    state.counters["waiting frames"] = waitingFrames_;
    state.counters["set-aside frames"] = setAsideFrames_;
    state.counters["allocations"] = static_cast<double>(allocations_);
    state.counters["allocating frames"] = allocatingFrames_;
    state.counters["most draw calls"] = drawCalls_;
}

}  // namespace wk
