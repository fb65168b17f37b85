// Announces the stages of the city's start-up, and holds the frame sets that its screens share.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"

namespace wk {

// One citizen's look, facing left.
struct PeopleSprite {
    std::vector<Sprite> walkDown;
    std::vector<Sprite> walkUp;
};

class MainMenuControl : public Singleton<MainMenuControl> {
public:
    // In this order, once a visit. After the last one the player may act.
    static inline Event<> AfterTechsAndConstructorEffectSetup;
    static inline Event<> SetUpAllBuilding;
    static inline Event<> OnInitScene;

    std::vector<Sprite> tabEffect;
    std::vector<Sprite> upgradeEffect;
    std::vector<Sprite> upgradeEffect2;
    std::vector<Sprite> leftToRightSolider;
    std::vector<Sprite> rightToLeftSolider;
    std::vector<Sprite> zombieDead;
    std::array<std::vector<Sprite>, 5> listResourceIcon;  // by ResourceType: the icon, then a heap of it
    std::array<PeopleSprite, 4> peopleSprites;

    // 0 is empty, 1 missed, and anything else ticked.
    static Sprite TickBox(int order);
    static std::vector<Sprite> PurpleFlicker();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace wk
