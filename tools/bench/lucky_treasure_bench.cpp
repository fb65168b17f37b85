// What the lucky treasure costs while its spinners run: three streams of card faces taken from the pool and parked
// again, and the particles of a rare prize.
#include <benchmark/benchmark.h>

#include "city/tech/tech_data_manager.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "events/treasure/treasure_prizes.hpp"
#include "panel_bench.hpp"

namespace wk {
namespace {

constexpr int kFramesOfSpin = 120;  // 1.6 s of stream and a moment on the prizes
constexpr int kSpins = 6;

void LuckyTreasureSpinning(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("houses.json", folder, state);
    if (!session) return;
    LuckyTreasureControl::OpenSpinTechControl();
    SettleOnScreen(*session, 1);
    LuckyTreasureControl& machine = *LuckyTreasureControl::Instance;

    FrameTimes times(kFramesOfSpin * kSpins);
    int frame = 0;
    for (auto _ : state) {
        // The shown prizes are let go before the next spin, as a claim would.
        if (frame++ % kFramesOfSpin == 0) {
            TreasurePrizes::Drop();
            LuckyTreasureControl::OnReceiveAward();
            TechDataManager::Instance->data.freeTurnsToSpin = 30;
            machine.OnClickRunMachineFree();
        }
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(LuckyTreasureSpinning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfSpin* kSpins);

}  // namespace
}  // namespace wk
