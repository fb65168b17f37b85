// What the events dialog costs open: every banner with its count-down, the list swept from end to end and back.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/widgets/scroll_view.hpp"
#include "events/dialog/events_dialog.hpp"
#include "panel_bench.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

constexpr int kFrames = 1200;
constexpr int kFramesOfSweep = 300;

void EventsDialogSwept(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("chapter6.json", folder, state);
    if (!session) return;
    Dialog::Instance->OpenEventsDialog();
    SettleOnScreen(*session, 1);
    if (!Dialog::EventsDialogI || !Dialog::EventsDialogI->panel->IsActive())
        return state.SkipWithError("the events did not open");
    ScrollView& list = *Dialog::EventsDialogI->contentEvents;

    FrameTimes times(kFrames);
    int frame = 0;
    for (auto _ : state) {
        const float phase = ToFloat(frame++ % kFramesOfSweep) / kFramesOfSweep;
        list.SetNormalized(0.5f - 0.5f * std::cos(phase * 2 * 3.14159f));
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(EventsDialogSwept)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace wk
