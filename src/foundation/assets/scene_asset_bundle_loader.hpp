// The art in the packs, by what it shows. All of it is empty until `LoadAssetBundleSource::CheckReady`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"

namespace wk {

class SceneAssetBundleLoader {
public:
    static Sprite GetSingleAsset(std::string_view packPath, std::string_view assetPath);
    static std::vector<Sprite> GetSpriteSheet(std::string_view packPath, std::string_view path);

    // A model is the path of a rig, for a RigPlayer.
    static std::string GetSkinModel(int beautyOrder, int skinOrder);
    static std::string GetZombieModel(int order);

    static Sprite GetTankPoster(int order);
    static std::vector<Sprite> GetZombieMapMainMenu(int order);
    static std::vector<Sprite> GetZombieMapZombieHunt(int order) { return GetZombieMapMainMenu(order); }
    static std::vector<Sprite> GetZombieNormalWorld(int order);
    static std::vector<Sprite> GetZombieNormalBattle(int order) { return GetZombieNormalWorld(order); }
    static std::vector<Sprite> GetSoldierAnimBattle(int order);
    static std::vector<Sprite> GetTankAnimBattle(int order);
};

// Gives its node's image, or else its sprite renderer, a picture from a pack as soon as that is ready.
class SpriteAssetBundleAttach : public Component {
public:
    SpriteAssetBundleAttach(std::string_view packPath, std::string_view assetPath)
        : packPath(packPath), assetPath(assetPath) {}

private:
    void OnStart() override { Start(AttachIE()); }
    Task AttachIE();

    std::string packPath;
    std::string assetPath;
};

}  // namespace wk
