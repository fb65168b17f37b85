// What the finished city costs, zoomed out, as the camera wanders over all of it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "city/camera/camera_controller.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/scene/city_map.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/rasteriser.hpp"
#include "engine/render/renderer.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kFactories = GoldFactoryDataManager::maxFactoryNumb;
constexpr int kFramesOfTour = kFactories * 30;
constexpr int kFramesOfPaintedTour = kFactories * 5;
constexpr double kSettleSeconds = 60;  // until both trains are in

// Launches a session on a finished record and hands out one frame at a time. When start-up fails,
// slots stays empty; Frame() would then divide by zero, but SkipWithError() makes the benchmark
// loop run no iterations.
class FinishedCity {
public:
    // However few the frames, the camera visits every slot.
    explicit FinishedCity(benchmark::State& state) : frames(static_cast<std::size_t>(state.max_iterations)) {
        const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/everything_built.json").value_or(""));
        // FinishStartUp() takes no error string, so the text set here is what a failure there
        // reports.
        std::string error = "start-up did not reach the city";
        session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
        if (!record || !session || !session->FinishStartUp()) {
            state.SkipWithError(error.c_str());
            return;
        }
        session->RunFor(kSettleSeconds);
        slots = CityMap::FactorySlots();
        CameraController::SetCameraSize(ToFloat(CameraController::Instance->camZoomMax));
        if (GoldFactoryDataManager::Instance->NumberFactory() != kFactories)
            state.SkipWithError("the mine is not full");
    }

    void Frame(const Action& draw = {}) {
        // Multiplying before dividing spreads the frames evenly over the slots. With 10 slots and
        // 300 frames, frames 0 to 29 look at slot 0, frame 30 at slot 1 and frame 299 at slot 9.
        // The last remainder wraps a frame past the planned count back to slot 0.
        CameraController::SetCamPosition(slots[frame++ * slots.size() / frames % slots.size()], false);
        session->Frame(Engine::kFrameSeconds, draw);
    }

private:
    // Declared before the session so that it is destroyed after it: the session's data folder
    // lasts as long as the session.
    TemporaryFolder folder;
    std::unique_ptr<pilot::Session> session;
    std::vector<Vec2> slots;
    const std::size_t frames;
    std::size_t frame = 0;
};

void CityWithoutDrawing(benchmark::State& state) {
    FinishedCity city(state);
    for (auto _ : state) city.Frame();
    // The library multiplies this by the iterations and divides by the time taken. Frames of 0.02
    // s, 100 of them run in 0.5 s, would give 4.
    state.counters["times real time"] = {static_cast<double>(Engine::kFrameSeconds),
                                         benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(CityWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfTour);

void CityUpdateAndBatching(benchmark::State& state) {
    FinishedCity city(state);
    FrameTimes times(kFramesOfTour);
    for (auto _ : state) {
        times.Start();
        // The batch is built inside the timed span, and Stop() then reads its draw calls from the
        // renderer.
        city.Frame([] { Renderer::Current().Build(kView.width, kView.height); });
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(CityUpdateAndBatching)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfTour);

// The memory is the whole process's, host included.
void CityPaintedInSoftware(benchmark::State& state) {
    FinishedCity city(state);
    Bitmap picture(kView.width, kView.height);
    const auto paint = [&] {
        Rasterise(Renderer::Current().Build(kView.width, kView.height), Renderer::Background(), picture);
    };
    for (auto _ : state) city.Frame(paint);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a benchmark
    // run earlier in the same process can raise it.
    state.counters["peak resident MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(CityPaintedInSoftware)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfPaintedTour);

}  // namespace
}  // namespace wk
