/*
 * Waits for the active scene's asset bundle, then cuts one sheet per look into frame sets by
 * facing and state.
 */
#include "city/ambience/zombie_env_manager.hpp"

#include "engine/core/scenes.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"

namespace wk {
namespace {

constexpr int kFramesPerState = 9;
constexpr int kFramesPerSheet = 72;

}  // namespace

EnvironmentZombieSprite EnvironmentZombieSprite::FromSheet(const std::vector<Sprite>& sheet) {
    EnvironmentZombieSprite look;
    if (std::ssize(sheet) < kFramesPerSheet) return look;
    auto next = sheet.begin();
    for (StateSprite& facing : look.listSprite)
        for (auto* state : {&facing.dead, &facing.walk, &facing.idle, &facing.breakWall}) {
            state->assign(next, next + kFramesPerState);
            next += kFramesPerState;
        }
    return look;
}

Task ZombieEnvManager::LoadIE() {
    co_await Until([] { return LoadAssetBundleSource::CheckReady(static_cast<SceneName>(Scenes::Active())); });
    for (int look = 0; look < kLooks; ++look)
        envirZombieSprite[look] =
            EnvironmentZombieSprite::FromSheet(SceneAssetBundleLoader::GetZombieMapMainMenu(look));
    // Set last, because zombies wait for this flag before they read envirZombieSprite.
    isLoadSourceDone = true;
}

}  // namespace wk
