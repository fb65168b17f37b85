/*
 * Keeps a list of opened art packs in step with the scenes. LoadBundle adds a scene's missing
 * packs and starts a LoadIE task for each, which marks its pack Available when it ends. Callers
 * poll CheckReady meanwhile. Once a scene has loaded, the packs it doesn't list are closed, so
 * shared ones stay open between scenes.
 */
#include "foundation/assets/load_asset_bundle_source.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"

namespace wk {
namespace {

constexpr int kOpenTries = 3;

}  // namespace

LoadAssetBundleSource::LoadAssetBundleSource()
    : assetPaths{
          {SceneName::MainMenu, {packs::kZombieMap, packs::kTankPosters, packs::kBeautyModels, packs::kZombieModels}},
          {SceneName::BattleField, {packs::kArmyAnim, packs::kZombieNormal, packs::kTankPosters}},
          {SceneName::WorldMap, {packs::kZombieMap, packs::kZombieNormal, packs::kZombieModels, packs::kTankPosters}},
          {SceneName::OtherUserMap, {packs::kZombieMap}},
          {SceneName::ZombieHunt, {packs::kZombieMap}},
          {SceneName::BeautyScene, {packs::kBeautyModels}},
      } {}

void LoadAssetBundleSource::OnCreate() {
    LoadSceneManager::OnLoadSceneDone.Add(this, [this] { RemoveAllUnUseBundle(); });
}

void LoadAssetBundleSource::LoadBundle(SceneName scene) {
    LoadAssetBundleSource& self = *Instance;
    for (const std::string_view path : self.PacksOf(scene)) {
        // A pack already listed, loading or available, is not opened a second time.
        if (self.Find(path)) continue;
        // The entry must exist before the task starts, because LoadIE looks it up at its end.
        self.currentBundle.push_back({path, State::Loading});
        self.Start(self.LoadIE(path));
    }
}

Task LoadAssetBundleSource::LoadIE(std::string_view path) {
    PackState state = PackState::Closed;
    // Stops at the first success, or after three failed tries.
    for (int tries = 0; tries < kOpenTries && state != PackState::Ready; ++tries) {
        Resources::ClosePack(path);
        Resources::OpenPack(path);
        // The condition stores the polled state as it tests it, so the loop and the check below
        // see the final result.
        co_await Until([&] { return (state = Resources::PollPack(path)) != PackState::Loading; });
    }
    if (state != PackState::Ready) DebugManager::Log(fmt::format("Failed to load bundle: {}", path));
    // Looked up afresh, since the list may have grown or shrunk during the wait and moved its
    // entries.
    Find(path)->state = State::Available;
}

// A pack that is still loading stays, until a later change of scene.
void LoadAssetBundleSource::RemoveAllUnUseBundle() {
    const auto listed = PacksOf(LoadSceneManager::CurrentScene());
    DebugManager::Log("REMOVE ======================");
    // Going from MainMenu to BattleField keeps the tank posters, which both list, and closes the
    // zombie map, beauty models and zombie models.
    std::erase_if(currentBundle, [&](const AssetBundleInScene& bundle) {
        if (bundle.state != State::Available || std::ranges::count(listed, bundle.path) > 0) return false;
        Resources::ClosePack(bundle.path);
        DebugManager::Log(fmt::format("{} Available", bundle.path));
        return true;
    });
    DebugManager::Log("======================");
}

bool LoadAssetBundleSource::CheckReady(SceneName scene) {
    // A scene with no entry has an empty list, for which all_of is true, so it is ready at once.
    return std::ranges::all_of(Instance->PacksOf(scene), CheckBundleReady);
}

bool LoadAssetBundleSource::CheckBundleReady(std::string_view path) {
    const AssetBundleInScene* bundle = Instance->Find(path);
    return bundle && bundle->state == State::Available;
}

bool LoadAssetBundleSource::GetAssetBundleImmediately(std::string_view path) {
    if (CheckBundleReady(path)) return true;
    // A listed pack is merely early and gets a warning. One that was never requested, or has been
    // closed, gets an error.
    if (Instance->Find(path))
        DebugManager::LogWarning(fmt::format("Loading-{}", path));
    else
        DebugManager::LogError(fmt::format("No bundle: {}", path));
    return false;
}

std::span<const std::string_view> LoadAssetBundleSource::PacksOf(SceneName scene) const {
    const auto entry = std::ranges::find(assetPaths, scene, &BundleScenePaths::scene);
    return entry == assetPaths.end() ? std::span<const std::string_view>{} : entry->packPaths;
}

// The pointer is good only until currentBundle next changes. Null means the pack is not listed.
LoadAssetBundleSource::AssetBundleInScene* LoadAssetBundleSource::Find(std::string_view path) {
    const auto bundle = std::ranges::find(currentBundle, path, &AssetBundleInScene::path);
    return bundle == currentBundle.end() ? nullptr : &*bundle;
}

}  // namespace wk
