// What a battlefield of animated rigs and particles costs to update and batch.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/camera.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"

namespace wk {
namespace {

void AddZombie(Node& node) {
    RigPlayer& zombie = node.Add<RigPlayer>("Rigs/Zombie");
    zombie.Loop("walk");
    // A random starting point keeps the rigs out of step, so they do not all share one pose in a
    // frame.
    zombie.Seek(Random::Value());
}

void AddFountain(Node& node) {
    // Looping keeps the fountain emitting for the whole run; twenty of them at a rate of 100 make
    // the 2000 in the benchmark's name.
    node.Add<ParticleSystem>(ParticleStyle{.sprites = {"Textures/Particles/star", "Textures/Particles/confetti"},
                                           .rate = 100,
                                           .loops = true,
                                           .speed = {300, 500},
                                           .direction = {60, 120},
                                           .gravity = {0, -700},
                                           .spin = {-200, 200}});
}

// Fills the view with `count` actors made by `add`, then measures update and batching together.
void AnimatedFrame(benchmark::State& state, void (*add)(Node&), int count) {
    constexpr int kWarmUpFrames = 200;
    std::string error;
    // Declared before the engine, so it is destroyed after it and outlives the actors' use of it.
    const auto resources = Resources::Open(WALLKEEP_PACKS, error);
    if (!resources) return state.SkipWithError(error.c_str());
    Engine engine;
    for (int i = 0; i < count; ++i) {
        // Fractions of the visible world, kept off the edges so that the actors are placed in
        // view.
        const Vec2 at = Screen::WorldView().At({Random::Range(0.1f, 0.9f), Random::Range(0.1f, 0.8f)});
        add(Stage::Scene().AddChild("actor", at::Centre(at.x, at.y)));
    }
    const Action batch = [] { Renderer::Current().Build(ToInt(kReferenceCanvas.x), ToInt(kReferenceCanvas.y)); };
    // Untimed frames let the particles build up and first-use allocations pass before counting
    // starts.
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Frame(Engine::kFrameSeconds, batch);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        engine.Frame(Engine::kFrameSeconds, batch);
        allocations += AllocationCount() - before;
    }
    // A total over all iterations, reported but not enforced.
    state.counters["allocations"] = static_cast<double>(allocations);
    // Read after the loop, so the quads and draw calls are those of the last frame alone.
    state.counters["quads"] = Renderer::Current().Stats().quads;
    state.counters["draw calls"] = Renderer::Current().Stats().drawCalls;
}

BENCHMARK_CAPTURE(AnimatedFrame, 100 rigs, AddZombie, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimatedFrame, 2000 particles, AddFountain, 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wk
