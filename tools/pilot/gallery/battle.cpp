// Battles straight from start-up: the first round's, and one in each of the other two wastelands.
#include "battle/army/battle_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/gallery.hpp"

namespace wk::pilot {
namespace {

void Fight(int round) {
    BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(round);
    LoadSceneManager::LoadScene(SceneName::BattleField, false);
}

const GalleryPage page("battle", [](Node&) { Fight(0); });
const GalleryPage road("battle_road", [](Node&) { Fight(10); });
const GalleryPage poison("battle_poison", [](Node&) { Fight(29); });

}  // namespace
}  // namespace wk::pilot
