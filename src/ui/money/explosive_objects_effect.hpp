// A burst of icons that spring out of one point and are then pulled, one after another, into another.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Image;
class ParticleSystem;

// Deactivating it ends the flight without a word.
class ExplosiveObjectsEffect : public Component {
public:
    Sprite spriteParticle;
    int totalEmission = 12;
    // In this node's own space.
    Vec2 startPos;
    Vec2 magnetPos;
    // The launch direction is drawn from this box.
    Rect range;

    // `onTime` follows every arrival but the last, and `onDone` the last. Neither runs before this returns.
    void Play(Action onTime, Action onDone);

private:
    void OnBuild() override;
    void OnDisable() override;
    Image& GetParticleObj();
    Task ParticleFly();
    void Arrive();

    Ref<ParticleSystem> explosiveStar;
    std::vector<Ref<Image>> particlePool;  // the inactive ones are free
    Action onArrival;
    Action onLastArrival;
    int iconsToCome = 0;
};

}  // namespace wk
