// The defence gun: it rises behind its door, fires at the crosshair until its bullets run out or the battle ends, and
// sinks again. Once a battle.
#pragma once

#include <vector>

#include "battle/data/armies_stats.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/frame_animation.hpp"

namespace wk {

class Image;
class Node;
class Weapon3;

class GunDefenseControl : public Singleton<GunDefenseControl> {
public:
    static inline Event<> OnRunOutOfBullet;

    Ref<Node> defensePanel;
    Ref<Node> door;
    Ref<Node> gun;
    Ref<Image> gunExplore;
    Ref<Image> gunBarrel;
    Ref<Image> gunMagazine;
    Ref<Image> bulletEffect;
    Ref<Node> crosshair;
    Ref<Image> cover;
    Ref<Weapon3> weapon;
    Ref<Node> bulletPos;
    std::vector<Sprite> listGunExploreSprites;
    FrameList listGunBarrelSprites;
    FrameList listGunMagazineSprites;
    FrameList listBulletEffectSprites;
    std::vector<int> frameDamage = {0, 2, 4};

    GunStats stats;
    float attackTime = 1;
    bool isAttackAble = true;
    bool isClickGun = false;

    int TotalBullet() const { return totalBullet_; }
    // Zero tells OnRunOutOfBullet first.
    void SetTotalBullet(int value);

    void SetupGunDefense();
    // Also cancels a rise that is still under way, so that a battle that ends meanwhile sees no gun fire.
    void SetOffGun();
    void Fire();
    static std::pair<int, bool> GetDamage();
    void ActionOnEndGame(bool isWin);

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Task RiseIE();
    Task SinkIE();
    Task FireIE();

    int totalBullet_ = 0;
    TaskHandle move_;
    TaskHandle fire_;
    std::vector<TaskHandle> loops_;
};

}  // namespace wk
