// The view from the helicopter's cabin: a door that slides open, and a gun that fires bursts at the map below.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Image;

// The view takes every touch. It exists only from SetupHelicopter to SetOffHelicopter, as most visits never show it.
class HelicopterStory : public Component {
public:
    void SetupHelicopter();

    // Tasks, to be awaited in this order. The gun may be left out, or left standing.
    Task SetupGun();
    Task Fire();
    Task SetOffGun();
    Task SetOffHelicopter();

private:
    static constexpr float kGunStowed = -750;
    static constexpr Vec2 kAim{0, 150};

    void OnCreate() override;
    void BuildView();
    void BuildGun();
    Node& BuildBullet();
    static std::vector<Sprite> Frames(const std::string& name);

    Task SwayIE();
    Task BulletIE();
    void StopGunAnimations();

    Ref<Node> heliObj;
    Ref<Node> cabin;
    Ref<Image> bgCover;
    Ref<Node> door;
    Ref<Node> gun;       // rises into view
    Ref<Node> gunTrans;  // shakes
    Ref<Image> gunExplore;
    Ref<Image> gunBarrel;
    Ref<Image> gunMagazine;
    Ref<Image> bulletEffect;
    Ref<Node> crosshair;
    Ref<Node> bulletPos;
    Ref<Node> bulletControl;
    Ref<Node> listAvailableBulletTrans;
    std::array<TaskHandle, 4> gunAnimations;
};

}  // namespace wk
