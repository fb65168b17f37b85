// A zombie that is only there to be seen: it hammers at the wall, or shuffles about its spot.
#pragma once

#include "city/ambience/direction.hpp"
#include "city/ambience/zombie_env_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/frame_animation.hpp"

namespace wk {

// It shows nothing until it is set up, which must wait for ZombieEnvManager::isLoadSourceDone.
class ZombieEnv : public Component {
public:
    ZombieEnv() = default;
    explicit ZombieEnv(Direction dirAttack) : isBreakWall(true), dirAttack(dirAttack) {}

    void SetupNormal();
    void SetupWalk();
    void PlayAnimDead();
    void ShowZombieFromFog();

private:
    void OnBuild() override;
    void OnCreate() override;

    const EnvironmentZombieSprite::StateSprite& Frames(bool isUpward) const;
    void Play(const std::vector<Sprite>& frames, float fps, bool isLoop, Action onComplete = {});
    void PlayAnimBreakWall();
    void PlayAnimWalk();
    void PlayAnimIdle(bool isUpward);

    bool isBreakWall = false;
    Direction dirAttack = Direction::RightTop;
    Ref<SpriteRenderer> spriteRe;
    Ref<SpriteRenderer> deadSpriteRe;
    int orderZombie = 0;  // which look
    Vec2 startPos;
    TaskHandle anim;
    FrameCache playedFrames;  // it turns from one animation to another for as long as the city is open
};

}  // namespace wk
