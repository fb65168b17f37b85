// What the gift store costs open at its fullest: the keeper's rig, the tab highlight, both packages' radial cooldowns,
// the box's twinkle and finger, red dots, and a change of tab now and then.
#include <benchmark/benchmark.h>

#include "city/tech/tech_data_manager.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "panel_bench.hpp"

namespace wk {
namespace {

constexpr int kFramesOnATab = 120;
constexpr int kFrames = kFramesOnATab * GiftStoreControl::kTabs;

void GiftStoreOpen(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("chapter6.json", folder, state);
    if (!session) return;
    for (int pack = 0; pack < kVideoPackages; ++pack) {
        TechDataManager::Instance->data.cdPackageVR[pack] = 3600;
        TechDataManager::Instance->CoolDownVideoRewardPack(pack);
    }
    GiftStoreControl& store = *GiftStoreControl::Instance;
    store.OpenPanel(false);
    SettleOnScreen(*session, 1);

    FrameTimes times(kFrames);
    int frame = 0;
    for (auto _ : state) {
        // The tech tab half the time, since it is the busiest.
        if (frame % kFramesOnATab == 0) {
            const int step = frame / kFramesOnATab;
            store.DisplayContentReward(step % 2 == 0 ? GiftStoreControl::kTechGiftTab : step % GiftStoreControl::kTabs);
        }
        ++frame;
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(GiftStoreOpen)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace wk
