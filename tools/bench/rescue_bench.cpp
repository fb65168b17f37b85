// What a rescue map costs while it plays: its figures, its pieces and their physics, drawn every frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/pieces/interacable_obj.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
// The map with the most moving parts: a tank of water poured on a pit of lava.
constexpr int kFullestMap = 3;
// Fixes the iterations and sizes the frame times alike, so the two must stay equal.
constexpr int kFrames = 600;

// Plays the map by its own stored solution, so that the measured frames include pieces moving and
// physics reacting, not just a waiting scene.
void RescueMapPlaying(benchmark::State& state) {
    TemporaryFolder folder;
    const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/chapter6.json").value_or(""));
    std::string error = "start-up did not reach the city";
    auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (!record || !session || !session->FinishStartUp()) return state.SkipWithError(error.c_str());
    // Set before the scene loads, and equal to the number of the template read below, so that the
    // solution's taps name pieces of the map being played.
    BattleDataManager::Instance->data.totalPassedRescue = kFullestMap;
    LoadSceneManager::LoadScene(SceneName::HeroRescue, false);
    if (!session->RunFor(30, [] { return HeroRescueManager::isGameRunning; }))
        return state.SkipWithError("the rescue did not start");
    // Loaded only for its solution; the pieces that get tapped are looked up under the running
    // map's root.
    const auto map = LoadMapTemplate(kFullestMap);
    if (!map) return state.SkipWithError("no map");
    Node& root = HeroRescueManager::Instance->currentMap->node();
    const auto build = [] { Renderer::Current().Build(kView.width, kView.height); };
    FrameTimes times(kFrames);
    int frame = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        // Time is counted in frames, not read from a clock, so a slow machine taps on the same
        // frames as a fast one.
        const float now = ToFloat(frame++) * Engine::kFrameSeconds;
        // Performs every step that has come due, several in one frame if need be. The steps must
        // be in order of time, since one not yet due holds back all after it. The taps come before
        // the timer starts; what they set moving is timed.
        for (; next < map->solution.size() && map->solution[next].at <= now; ++next)
            if (Node* piece = root.Find(map->solution[next].tap))
                if (auto* key = piece->GetInChildren<InteracableObj>()) key->MoveStickBarrie();
        times.Start();
        session->Frame(Engine::kFrameSeconds, build);
        times.Stop();
    }
    times.Report(state);
    state.counters["won"] = HeroRescueManager::isWin ? 1 : 0;
}
BENCHMARK(RescueMapPlaying)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace wk
