// What the slot machine costs while its reels turn: symbols taken from the pool and parked again, and the sparks of
// each landing.
#include <benchmark/benchmark.h>

#include "city/assets/user_asset_manager.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "events/slots/slot_machine_reward_dialog.hpp"
#include "events/slots/spin_slot_machine.hpp"
#include "panel_bench.hpp"

namespace wk {
namespace {

constexpr int kFramesOfSpin = 144;  // three reels, 0.8 s each
constexpr int kSpins = 6;

void SlotMachineSpinning(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("survivor_bar.json", folder, state);
    if (!session) return;
    SlotMachineControl& machine = *SlotMachineControl::Instance;
    machine.OpenPanel(false);
    SettleOnScreen(*session, 1);

    FrameTimes times(kFramesOfSpin * kSpins);
    int frame = 0;
    for (auto _ : state) {
        // A spin's win is claimed through its dialog before the next spin starts.
        if (frame++ % kFramesOfSpin == 0) {
            if (const auto& waiting = SlotMachinePrize::Waiting()) {
                machine.OnClickBetSlotBtn(waiting->row);
                Dialog::SlotMachineRewardDialogI->claimBtn->Click();
            }
            UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)] = 1000;
            machine.OnClickSpinBtn();
        }
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(SlotMachineSpinning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfSpin* kSpins);

}  // namespace
}  // namespace wk
