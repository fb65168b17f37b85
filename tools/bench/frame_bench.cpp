// What the engine itself costs in a frame, before anything is drawn.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "engine/engine.hpp"
#include "engine/tween/motions.hpp"

namespace wk {
namespace {

class Walker : public Component {
    void OnStart() override { Start(WalkIE()); }

    Task WalkIE() {
        // The wait is the loop's step, so the node moves once as the task starts and then once
        // after each wait.
        for (;; co_await NextFrame()) node().placement.position.x += Time::GameDelta();
    }
};

class Idle : public Component {};

void UpdateNodesTasksAndTweens(benchmark::State& state) {
    constexpr int kGroups = 100;
    constexpr int kNodesPerGroup = 50;
    constexpr int kTasksPerGroup = 5;
    constexpr int kTweensPerGroup = 2;
    constexpr float kLongerThanTheRun = 1e6f;

    Engine engine;
    for (int group = 0; group < kGroups; ++group) {
        Node& parent = Stage::Scene().AddChild("group");
        // Counting from 1 makes 49 children, which with the parent are 50 nodes a group and 5000
        // in all. Walkers go on children 0 to 4 and tweens on 5 and 6, so a group needs at least
        // seven children.
        for (int i = 1; i < kNodesPerGroup; ++i) parent.AddChild("node").Add<Idle>();
        for (int i = 0; i < kTasksPerGroup; ++i) parent.Child(i).Add<Walker>();
        for (int i = 0; i < kTweensPerGroup; ++i)
            tween::Move(parent.Child(kTasksPerGroup + i), tween::Space::World, {50, 50}, kLongerThanTheRun);
    }
    // What happens only in the first frame is left out of the measured ones.
    engine.Frame();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        engine.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(UpdateNodesTasksAndTweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wk
