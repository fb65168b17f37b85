// What the hunt's arena costs between its matches, again and again: the rival drawn, four stakes laid out, the
// rival's proposal, the agreed stake growing, the count-down, and the first moments of the match it starts.
#include <benchmark/benchmark.h>

#include "city/assets/user_asset_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "panel_bench.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {
namespace {

// The rival is drawn, answers the stake after two seconds, and the count-down takes three more.
constexpr int kFramesOfCycle = 720;
constexpr int kFrames = kFramesOfCycle * 3;
constexpr int kFramesBeforeStakes = 30;
constexpr int kFramesBeforeChoice = 240;

void HuntArenaStakes(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("chapter6.json", folder, state);
    if (!session) return;
    LoadSceneManager::LoadScene(SceneName::ZombieHunt, false);
    // The quick match that opens the yard is left to the rival.
    if (!session->RunFor(30, [] { return ZombieHuntSceneControl::isHunting; }) ||
        !session->RunFor(600, [] { return !ZombieHuntSceneControl::isHunting; }))
        return state.SkipWithError("the opening match did not end");
    ZombieHuntCanvasUI& canvas = *ZombieHuntCanvasUI::Instance;

    ZombieHuntBetArenaControl& arena = *ZombieHuntBetArenaControl::Instance;
    FrameTimes times(kFrames);
    int frame = 0;
    int matches = 0;
    bool wasHunting = false;
    for (auto _ : state) {
        const int moment = frame++ % kFramesOfCycle;
        // The way to the other modes prepares the next match, and is what a player takes after each.
        if (moment == 0) canvas.endModesBtn->Click();
        if (moment == kFramesBeforeStakes) {
            UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::energy)] = 100;
            arena.OnClickAvailableArenaBtn();
        }
        if (moment == kFramesBeforeChoice) arena.OnClickBetBtn(0);
        matches += ZombieHuntSceneControl::isHunting && !wasHunting ? 1 : 0;
        wasHunting = ZombieHuntSceneControl::isHunting;
        TimedFrame(*session, times);
    }
    times.Report(state);
    state.counters["matches"] = matches;
}
BENCHMARK(HuntArenaStakes)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace wk
