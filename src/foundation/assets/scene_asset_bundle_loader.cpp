/*
 * Turns an order number into the path of a piece of art and asks `Resources` for it, provided
 * `LoadAssetBundleSource` has the pack at hand. Sprites and sheets come back loaded, while models
 * come back as a path already checked to lead to a text resource. The lookups answer at once, with
 * an empty result if the pack is missing. The attach component instead waits for its pack in a
 * task and then goes through the same lookup.
 */
#include "foundation/assets/scene_asset_bundle_loader.hpp"

#include <fmt/format.h>

#include "engine/assets/resources.hpp"
#include "engine/canvas/image.hpp"
#include "engine/core/node.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"

namespace wk {
namespace {

// The pack is tested first, so without it the text lookup is skipped. Either miss gives an empty
// path, which leaves callers a single value to test.
std::string Model(std::string_view packPath, std::string path) {
    const bool isThere =
        LoadAssetBundleSource::GetAssetBundleImmediately(packPath) && Resources::FindText(path).has_value();
    return isThere ? path : "";
}

}  // namespace

Sprite SceneAssetBundleLoader::GetSingleAsset(std::string_view packPath, std::string_view assetPath) {
    return LoadAssetBundleSource::GetAssetBundleImmediately(packPath) ? Resources::LoadSprite(assetPath) : Sprite{};
}

std::vector<Sprite> SceneAssetBundleLoader::GetSpriteSheet(std::string_view packPath, std::string_view path) {
    if (!LoadAssetBundleSource::GetAssetBundleImmediately(packPath)) return {};
    return Resources::LoadSprites(path);
}

std::string SceneAssetBundleLoader::GetSkinModel(int beautyOrder, int skinOrder) {
    // Each companion has one second outfit so far.
    if (skinOrder != 0) return "";
    return Model(packs::kBeautyModels, fmt::format("Rigs/Companion outfits/{}", beautyOrder));
}

std::string SceneAssetBundleLoader::GetZombieModel(int order) {
    return Model(packs::kZombieModels,
                 fmt::format("Assets/Prefabs/Zombie model/normal_zombie{0}/normal_zombie{0}.prefab", order));
}

Sprite SceneAssetBundleLoader::GetTankPoster(int order) {
    return GetSingleAsset(packs::kTankPosters, fmt::format("Assets/Textures/Tanks/Poster tank/tank{}.png", order));
}

std::vector<Sprite> SceneAssetBundleLoader::GetZombieMapMainMenu(int order) {
    return GetSpriteSheet(packs::kZombieMap, fmt::format("Assets/Textures/Battle/Zombie_map/zombie{}.png", order));
}

std::vector<Sprite> SceneAssetBundleLoader::GetZombieNormalWorld(int order) {
    return GetSpriteSheet(packs::kZombieNormal,
                          fmt::format("Assets/Textures/Battle/Normal_zombie/normal_zombie{}.png", order));
}

std::vector<Sprite> SceneAssetBundleLoader::GetSoldierAnimBattle(int order) {
    // The files count tiers from 1 and `order` counts from 0: order 0 reads
    // normal_soldier_tier1.png. The tank sheets use their order unchanged.
    return GetSpriteSheet(packs::kArmyAnim,
                          fmt::format("Assets/Textures/Battle/Normal_soldier/normal_soldier_tier{}.png", order + 1));
}

std::vector<Sprite> SceneAssetBundleLoader::GetTankAnimBattle(int order) {
    return GetSpriteSheet(packs::kArmyAnim, fmt::format("Assets/Textures/Battle/Tank/tank{}.png", order));
}

Task SpriteAssetBundleAttach::AttachIE() {
    // The wait has to come before the lookup, which would otherwise give an empty sprite that
    // nothing here replaces later.
    co_await Until([this] { return LoadAssetBundleSource::CheckBundleReady(packPath); });
    const Sprite sprite = SceneAssetBundleLoader::GetSingleAsset(packPath, assetPath);
    if (auto* image = node().Get<Image>())
        image->sprite = sprite;
    else if (auto* renderer = node().Get<SpriteRenderer>())
        renderer->sprite = sprite;
}

}  // namespace wk
