// What the Xmas wheel costs while it turns: ten sectors and their labels rotated every frame, then the snowflakes
// flying to Santa.
#include <benchmark/benchmark.h>

#include "events/schedule/onl_events_manager.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "panel_bench.hpp"

namespace wk {
namespace {

constexpr int kFramesOfSpin = 360;  // about four seconds of turning and two of snowflakes
constexpr int kSpins = 3;

void NoelWheelSpinning(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("two_sites_left.json", folder, state);
    if (!session) return;
    OnlEventsManager::Instance->noelWheelEvent.eventState = EventState::InEvent;
    NoelWheelEventDisplay& wheel = *NoelWheelEventDisplay::Instance;
    wheel.OpenPanel(false);
    SettleOnScreen(*session, 1);

    FrameTimes times(kFramesOfSpin * kSpins);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesOfSpin == 0) {
            EventDataManager::Instance->data.noelWheelData.snowFlakesPoint =
                EventDataManager::NoelEventStats::snowPerSpin;
            wheel.OnClickSpinBtn();
        }
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(NoelWheelSpinning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfSpin* kSpins);

}  // namespace
}  // namespace wk
