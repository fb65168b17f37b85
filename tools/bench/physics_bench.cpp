/*
 * Times whole engine frames over two crowded scenes, one of overlapping triggers and one of drops
 * piled in a basin. Each benchmark creates its engine, places its nodes on the stage, and lets
 * them run untimed before measuring.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"

namespace wk {
namespace {

constexpr int kSettleFrames = 180;

void RunFrames(benchmark::State& state, Engine& engine) {
    for (int i = 0; i < kSettleFrames; ++i) engine.Frame();
    for (auto _ : state) engine.Frame();
}

Node& Place(float x, float y) { return Stage::Scene().AddChild("thing", at::Centre(x, y)); }

// A horde crowding the wall, every one of them overlapping its neighbours.
void PhysicsTriggerCrowd(benchmark::State& state) {
    Engine engine;
    Place(0, 0).Add<BoxCollider>(Vec2{20, 1});
    for (int i = 0; i < 200; ++i) {
        // Rows of 25, eight in all: number 30 is column 5 of row 1, at x -4 and y 0.6.
        Node& zombie = Place(ToFloat(i % 25) * 0.6f - 7, ToFloat(i / 25) * 0.6f);
        zombie.Add<BoxCollider>().isTrigger = true;
        zombie.Add<ContactListener>();
    }
    RunFrames(state, engine);
}
BENCHMARK(PhysicsTriggerCrowd)->Unit(benchmark::kMillisecond);

// A puzzle's worth of liquid at rest in a basin.
void PhysicsPoolOfDrops(benchmark::State& state) {
    Engine engine;
    Place(0, -0.5f).Add<BoxCollider>(Vec2{8, 1});
    for (const float x : {-3.5f, 3.5f}) Place(x, 5).Add<BoxCollider>(Vec2{1, 10});
    for (int i = 0; i < 200; ++i) {
        // Each drop starts 0.02 above the one before, so the next in its column is 17 * 0.02 =
        // 0.34 higher.
        Node& drop = Place(ToFloat(i % 17) * 0.32f - 2.6f, ToFloat(i) * 0.02f + 0.3f);
        drop.Add<Body>();
        drop.Add<CircleCollider>(0.15f);
    }
    RunFrames(state, engine);
}
BENCHMARK(PhysicsPoolOfDrops)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wk
