// What the hunt costs at its fullest: twenty zombies walking the yard, the rival firing, and the player sweeping the
// scope across it, wide between shots (0) or aimed (1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kFrames = 1800;
// Long enough for the rival to have missed a few times, so that its smoke is pooled.
constexpr double kSettleSeconds = 12;
// The finger's sweep across the aim button: canvas units, and frames a way.
constexpr float kSweep = 300;
constexpr int kSweepFrames = 240;

class FullestHunt {
public:
    explicit FullestHunt(benchmark::State& state, bool isAimed) : isAimed(isAimed) {
        const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/chapter6.json").value_or(""));
        std::string error = "start-up did not reach the city";
        session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
        if (!record || !session || !session->FinishStartUp()) {
            state.SkipWithError(error.c_str());
            return;
        }
        LoadSceneManager::LoadScene(SceneName::ZombieHunt, false);
        if (!session->RunFor(30, [] { return ZombieHuntSceneControl::isHunting; })) {
            state.SkipWithError("the hunt did not start");
            return;
        }
        if (isAimed) GunHuntZombieControl::Instance->OnPointerDownFocusBtn(finger);
        session->RunFor(kSettleSeconds, [this] {
            Keep();
            return false;
        });
    }

    void Frame(const Action& draw = {}) {
        Keep();
        session->Frame(Engine::kFrameSeconds, draw);
    }

private:
    // The yard stays full and the finger keeps moving.
    void Keep() {
        if (ZombieHuntWorldSpace::currentZombieNumber < ZombieHuntWorldSpace::zombieAmount / 2 ||
            !ZombieHuntSceneControl::isHunting) {
            ZombieHuntWorldSpace::Instance->InitZombie();
            ZombieHuntSceneControl::Instance->StartGame();
        }
        if (!isAimed) return;
        const float phase = ToFloat(frame++ % (2 * kSweepFrames)) / ToFloat(kSweepFrames);
        finger.position = finger.pressPosition + Vec2{kSweep * std::sin(phase * 3.14159f), kSweep / 2 * (phase - 1)};
        GunHuntZombieControl::Instance->OnPointerDragFocusBtn(finger);
    }

    TemporaryFolder folder;
    std::unique_ptr<pilot::Session> session;
    Pointer finger{.id = 1, .position = {621, 330}, .pressPosition = {621, 330}};
    bool isAimed;
    int frame = 0;
};

void HuntUpdateAndBatching(benchmark::State& state) {
    FullestHunt hunt(state, state.range(0) == 1);
    FrameTimes times(kFrames);
    for (auto _ : state) {
        times.Start();
        hunt.Frame([] { Renderer::Current().Build(kView.width, kView.height); });
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(HuntUpdateAndBatching)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->ArgName("aimed")->Arg(0)->Arg(1);

}  // namespace
}  // namespace wk
