// What each measured frame cost the game's thread: its time, its allocations and its draw calls. On a busy machine
// the clock on the wall also counts the moments the thread waits for a core that another process holds, which says
// nothing of the game; the thread's own time does not.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace wk {

class FrameTimes {
public:
    explicit FrameTimes(int frames);

    void Start();
    void Stop();
    // p99_ms is the thread's own time; the wall's is beside it, with the frames in which the thread gave up its core
    // of its own accord (a lock, a wait on another thread) and those in which it was put aside for another. Then the
    // allocations, the frames that made any, and the most draw calls a frame.
    void Report(benchmark::State& state);

private:
    std::vector<double> work_;
    std::vector<double> wall_;
    double workStart_ = 0;
    double wallStart_ = 0;
    long waitsStart_ = 0;
    long setAsideStart_ = 0;
    int waitingFrames_ = 0;
    int setAsideFrames_ = 0;
    std::size_t allocationsStart_ = 0;
    std::size_t allocations_ = 0;
    int allocatingFrames_ = 0;
    int drawCalls_ = 0;
};

}  // namespace wk
