// What the lucky treasure costs while its spinners run: three streams of card faces taken from the pool and parked
// again, and the particles of a rare prize.
#include <benchmark/benchmark.h>

#include "city/tech/tech_data_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "events/treasure/treasure_prizes.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kFramesOfSpin = 120;  // 1.6 s of stream and a moment on the prizes
constexpr int kSpins = 6;

void LuckyTreasureSpinning(benchmark::State& state) {
    TemporaryFolder folder;
    const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/houses.json").value_or(""));
    std::string error = "start-up did not reach the city";
    const auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (!record || !session || !session->FinishStartUp()) return state.SkipWithError(error.c_str());
    session->RunFor(3);
    LuckyTreasureControl::OpenSpinTechControl();
    session->RunFor(1);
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
        times.Start();
        session->Frame(Engine::kFrameSeconds, [] { Renderer::Current().Build(kView.width, kView.height); });
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(LuckyTreasureSpinning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfSpin* kSpins);

}  // namespace
}  // namespace wk
