// What the world map costs as the camera is dragged across ten cells, every one of their markers made and named.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "allocations.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kCells = 10;
constexpr float kCell = ObjectOnMapInfor::kSquareSize;
constexpr int kFramesOfTour = kCells * 120;
constexpr double kSettleSeconds = 10;

class WorldMapTour {
public:
    explicit WorldMapTour(benchmark::State& state) : frames(static_cast<std::size_t>(state.max_iterations)) {
        const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/chapter6.json").value_or(""));
        std::string error = "start-up did not reach the city";
        session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record, .isHostOnItsThreads = true},
                                         {}, error);
        if (!record || !session || !session->FinishStartUp()) {
            state.SkipWithError(error.c_str());
            return;
        }
        LoadSceneManager::LoadScene(SceneName::WorldMap, false);
        if (!session->RunFor(
                30, [] { return WorldMapControl::Instance && WorldMapControl::Instance->isLoadZombieSourceDone; })) {
            state.SkipWithError("the world map did not open");
            return;
        }
        // A row of cells out from the own city, each loaded and its names measured before the tour.
        for (int cell = 0; cell < kCells; ++cell)
            WorldMapControl::Instance->CheckAndLoadSquare({ToFloat(cell) * kCell, 0});
        session->KeepPace(false);
        session->RunFor(kSettleSeconds, [this] {
            Wait();
            return false;
        });
        Zoom(true);
    }

    void Zoom(bool isWidest) {
        const CameraController& camera = *CameraController::Instance;
        CameraController::SetCameraSize(ToFloat(isWidest ? camera.camZoomMax : camera.camZoomMin));
    }

    // The camera rests nowhere, so nothing new is made on the way.
    void Frame(const Action& draw = {}) {
        const float along = ToFloat(frame++ % frames) / ToFloat(frames);
        CameraController::SetCamPosition({along * kCell * (kCells - 1), 0}, false);
        session->Frame(Engine::kFrameSeconds, draw);
    }

    void Still() { session->Frame(Engine::kFrameSeconds, {}); }
    // Frames keep the game's pace outside what is measured, since the host runs on threads of its own in real time.
    void Wait() { session->WaitForNextFrame(); }
    // What the rest of the game costs: the same frames with no marker at all.
    void RemoveMarkers() {
        WorldMapControl& map = *WorldMapControl::Instance;
        for (const Ref<Node>& kind :
             {map.zombieTrans, map.playerBuildingTrans, map.rescueBuildingTrans, map.huntZombieBuildingTrans})
            kind->DestroyChildren();
        map.userBuilding->node().Destroy();
        session->RunFor(1);
    }

private:
    TemporaryFolder folder;
    std::unique_ptr<pilot::Session> session;
    const std::size_t frames;
    std::size_t frame = 0;
};

// At the widest zoom (0) and the closest (1). A first pass draws every name once, as a player who has looked round
// the cells has: the glyphs are rasterised then, and the frames after it are measured.
void WorldMapUpdateAndBatching(benchmark::State& state) {
    WorldMapTour tour(state);
    tour.Zoom(state.range(0) == 0);
    const auto build = [] { Renderer::Current().Build(kView.width, kView.height); };
    for (int frame = 0; frame < kFramesOfTour; ++frame) {
        tour.Wait();
        tour.Frame(build);
    }
    FrameTimes times(static_cast<int>(state.max_iterations));
    for (auto _ : state) {
        state.PauseTiming();
        tour.Wait();
        state.ResumeTiming();
        times.Start();
        tour.Frame(build);
        times.Stop();
    }
    // The record is saved every 15 seconds and pushed to the host, on threads of its own as in the game: the pushes,
    // the map and its clocks allocate nothing on the game's thread.
    times.Report(state);
}
BENCHMARK(WorldMapUpdateAndBatching)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFramesOfTour)
    ->ArgName("closest")
    ->Arg(0)
    ->Arg(1);

// Run with the markers and without them: the difference in allocations is the markers' own.
void WorldMapStill(benchmark::State& state) {
    WorldMapTour tour(state);
    if (state.range(0) == 0) tour.RemoveMarkers();
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tour.Wait();
        state.ResumeTiming();
        const std::size_t before = AllocationCount();
        tour.Still();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(WorldMapStill)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfTour)->ArgName("markers")->Arg(1)->Arg(0);

}  // namespace
}  // namespace wk
