// Opens the packs of heavy art that a scene needs while it loads, and closes the others afterwards.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "foundation/scenes/scene_name.hpp"

namespace wk {

namespace packs {

inline constexpr std::string_view kBeautyModels = "beauty/beauty models";
inline constexpr std::string_view kTankPosters = "tank/tank posters";
inline constexpr std::string_view kArmyAnim = "tank/army anim";
inline constexpr std::string_view kZombieMap = "zombie/zombie map";
inline constexpr std::string_view kZombieModels = "zombie/zombie models";
inline constexpr std::string_view kZombieNormal = "zombie/zombie normal";

}  // namespace packs

class LoadAssetBundleSource : public Singleton<LoadAssetBundleSource> {
public:
    struct BundleScenePaths {
        SceneName scene;
        std::vector<std::string_view> packPaths;
    };

    // The game's own lists.
    LoadAssetBundleSource();
    explicit LoadAssetBundleSource(std::vector<BundleScenePaths> assetPaths) : assetPaths(std::move(assetPaths)) {}

    static void LoadBundle(SceneName scene);
    // A pack that will not open becomes ready too, and empty, so that nobody waits for ever.
    static bool CheckReady(SceneName scene);
    static bool CheckBundleReady(std::string_view path);
    // As CheckBundleReady, for a caller that should have waited: it logs why not.
    static bool GetAssetBundleImmediately(std::string_view path);

private:
    enum class State { Available, Loading };
    struct AssetBundleInScene {
        std::string_view path;
        State state;
    };

    void OnCreate() override;
    Task LoadIE(std::string_view path);
    void RemoveAllUnUseBundle();
    std::span<const std::string_view> PacksOf(SceneName scene) const;
    AssetBundleInScene* Find(std::string_view path);

    std::vector<BundleScenePaths> assetPaths;
    std::vector<AssetBundleInScene> currentBundle;
};

}  // namespace wk
