// What the Xmas wheel costs while it turns: ten sectors and their labels rotated every frame, then the snowflakes
// flying to Santa.
#include <benchmark/benchmark.h>

#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kFramesOfSpin = 360;  // about four seconds of turning and two of snowflakes
constexpr int kSpins = 3;

void NoelWheelSpinning(benchmark::State& state) {
    TemporaryFolder folder;
    const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/two_sites_left.json").value_or(""));
    std::string error = "start-up did not reach the city";
    const auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (!record || !session || !session->FinishStartUp()) return state.SkipWithError(error.c_str());
    session->RunFor(3);
    OnlEventsManager::Instance->noelWheelEvent.eventState = EventState::InEvent;
    NoelWheelEventDisplay& wheel = *NoelWheelEventDisplay::Instance;
    wheel.OpenPanel(false);
    session->RunFor(1);

    FrameTimes times(kFramesOfSpin * kSpins);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesOfSpin == 0) {
            EventDataManager::Instance->data.noelWheelData.snowFlakesPoint =
                EventDataManager::NoelEventStats::snowPerSpin;
            wheel.OnClickSpinBtn();
        }
        times.Start();
        session->Frame(Engine::kFrameSeconds, [] { Renderer::Current().Build(kView.width, kView.height); });
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(NoelWheelSpinning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfSpin* kSpins);

}  // namespace
}  // namespace wk
