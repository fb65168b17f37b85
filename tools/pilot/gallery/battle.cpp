// The first round's battle, straight from start-up.
#include "battle/army/battle_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/gallery.hpp"

namespace wk::pilot {
namespace {

const GalleryPage page("battle", [](Node&) {
    BattleDataManager::Instance->UpdateRoundDetailOnChoiceZombie(0);
    LoadSceneManager::LoadScene(SceneName::BattleField, false);
});

}  // namespace
}  // namespace wk::pilot
