// What the gift store's diamond tab costs while both its bonus banners take turns: titles sliding through the clipped
// strip, six cards with their bonus ribbons, and the online-reward box beside them.
#include <benchmark/benchmark.h>

#include "events/giftstore/gift_store_control.hpp"
#include "events/offers/diamond_gift_control.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "panel_bench.hpp"

namespace wk {
namespace {

constexpr int kTurns = 4;
constexpr int kFramesOfATurn = static_cast<int>(DiamondGiftControl::displayBannerTime * 60);

void DiamondTabBannersTurning(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("chapter6.json", folder, state);
    if (!session) return;
    // No pack granted yet on this device, and the event on: both banners apply.
    OnlEventsManager::Instance->xDiamondEvent.eventState = EventState::InEvent;
    GiftStoreControl::OpenOn(GiftStoreControl::kDiamondTab);
    SettleOnScreen(*session, 1);
    DiamondGiftControl& tab = *DiamondGiftControl::Instance;
    tab.InitEventBanner();
    if (tab.listEvents.size() < 2) return state.SkipWithError("the banners do not take turns");

    FrameTimes times(kFramesOfATurn * kTurns);
    for (auto _ : state) {
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(DiamondTabBannersTurning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfATurn* kTurns);

}  // namespace
}  // namespace wk
