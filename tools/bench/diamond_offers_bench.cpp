// What the gift store's diamond tab costs while both its bonus banners take turns: titles sliding through the clipped
// strip, six cards with their bonus ribbons, and the online-reward box beside them.
#include <benchmark/benchmark.h>

#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/offers/diamond_gift_control.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kTurns = 4;
constexpr int kFramesOfATurn = static_cast<int>(DiamondGiftControl::displayBannerTime * 60);

void DiamondTabBannersTurning(benchmark::State& state) {
    TemporaryFolder folder;
    const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/chapter6.json").value_or(""));
    std::string error = "start-up did not reach the city";
    const auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (!record || !session || !session->FinishStartUp()) return state.SkipWithError(error.c_str());
    session->RunFor(3);
    // No pack granted yet on this device, and the event on: both banners apply.
    OnlEventsManager::Instance->xDiamondEvent.eventState = EventState::InEvent;
    GiftStoreControl::OpenOn(GiftStoreControl::kDiamondTab);
    session->RunFor(1);
    DiamondGiftControl& tab = *DiamondGiftControl::Instance;
    tab.InitEventBanner();
    if (tab.listEvents.size() < 2) return state.SkipWithError("the banners do not take turns");

    FrameTimes times(kFramesOfATurn * kTurns);
    for (auto _ : state) {
        times.Start();
        session->Frame(Engine::kFrameSeconds, [] { Renderer::Current().Build(kView.width, kView.height); });
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(DiamondTabBannersTurning)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfATurn* kTurns);

}  // namespace
}  // namespace wk
