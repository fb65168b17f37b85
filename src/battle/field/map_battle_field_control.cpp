/*
 * Picks the battle's wasteland from the round's boss, sets the sky colour, then waits for the
 * environment and shows one variant of it.
 */
#include "battle/field/map_battle_field_control.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

// With lists 0-6, 7-13 and 14-19, boss 9 gives map 1, while boss 25 gives the fallback.
int MapBattleFieldControl::MapOfBoss(const std::array<std::vector<int>, kMaps>& lists, int bossId, int fallback) {
    for (int map = 0; map < kMaps; ++map)
        if (std::ranges::find(lists[static_cast<std::size_t>(map)], bossId) !=
            lists[static_cast<std::size_t>(map)].end())
            return map;
    return fallback;
}

// An id that matches no child hides every variant.
void MapBattleFieldControl::SetupMap(int id) {
    if (!envirTrans || envirTrans->ChildCount() == 0) return;
    Node& variants = envirTrans->Child(0);
    for (int i = 0; i < variants.ChildCount(); ++i) variants.Child(i).SetActive(i == id);
}

void MapBattleFieldControl::SetCamColor(int id) {
    if (CameraController::mainCamera && id >= 0 && id < kMaps)
        CameraController::mainCamera->background = camColor[static_cast<std::size_t>(id)];
}

void MapBattleFieldControl::OnStart() { Start(SetupIE()); }

Task MapBattleFieldControl::SetupIE() {
    const auto& rounds = PullSourceManager::commonData.listRoundData;
    const int level = BattleDataManager::Instance->zombieLevel;
    if (level >= 0 && level < std::ssize(rounds))
        mapId = MapOfBoss(listMaps, rounds[static_cast<std::size_t>(level)].bossData.id, mapId);
    SetCamColor(mapId);
    co_await Until([this] { return envirTrans && envirTrans->ChildCount() > 0; });
    SetupMap(mapId);
    // Raised only after SetupMap, because the battle's opening goes on once it sees this and would
    // otherwise show the wrong variants.
    isReady = true;
}

}  // namespace wk
