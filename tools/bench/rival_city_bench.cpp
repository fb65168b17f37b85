// What a rival's city costs at its fullest: every building and factory of a finished city, raided again and again,
// the loot flying from the main building with every tap and the victory panel's stars after each raid.
#include <benchmark/benchmark.h>

#include "battle/army/battle_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "panel_bench.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"
#include "worldmap/visit/ui_other_user_map.hpp"

namespace wk {
namespace {

constexpr int kFramesOfRaid = (UIOtherUserMap::kStealSeconds + 2) * 60;
constexpr int kRaids = 3;
constexpr int kFramesBetweenTaps = 6;

bool VisitFinishedCity(pilot::Session& session) {
    if (!PutFinishedRival(session)) return false;
    Dialog::Instance->OpenPlayerProfileDialog(kFinishedRival, "Mara", 9);
    if (!session.RunFor(5, [] { return Dialog::PlayerProfileDialogI->visitBtn->IsActive(); })) return false;
    Dialog::PlayerProfileDialogI->visitBtn->Click();
    return session.RunFor(30, [] {
        return LoadSceneManager::CurrentScene() == SceneName::OtherUserMap && UIOtherUserMap::Instance &&
               UIOtherUserMap::Instance->otherNameText->PlainText() == "Mara";
    });
}

void RivalCityRaided(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("chapter6.json", folder, state);
    if (!session) return;
    if (!VisitFinishedCity(*session)) return state.SkipWithError("the rival's city did not open");
    session->RunFor(2);

    FrameTimes times(kFramesOfRaid * kRaids);
    int frame = 0;
    for (auto _ : state) {
        UIOtherUserMap& city = *UIOtherUserMap::Instance;
        const int moment = frame++ % kFramesOfRaid;
        if (moment == 0) {
            if (city.victoryPanel->IsActive()) city.OnClickOkBtn();
            BattleDataManager::Instance->stealDataControl.SetCurrentTurn(BattleDataManager::maxSteal);
            city.OnClickStealBtn();
        } else if (moment % kFramesBetweenTaps == 0) {
            city.OnTabInMainBuilding();
        }
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(RivalCityRaided)->Unit(benchmark::kMillisecond)->Iterations(kFramesOfRaid* kRaids);

}  // namespace
}  // namespace wk
