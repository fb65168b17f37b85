// Pictures shown one after another, as a task of their owner. The handle stops one in any of its passes.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/math/scalar.hpp"

namespace wk {

class Image;
class SpriteRenderer;

struct AnimationOptions {
    bool isUsingUnscaleTime = true;
    // After each frame is shown: a sprite renderer counts them from 0, an image from 1.
    std::function<void(int)> onRun = {};
    Action onComplete = {};  // after every pass
};

TaskHandle PlayFrames(SpriteRenderer& target, std::vector<Sprite> sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options = {});
TaskHandle PlayFrames(Image& target, std::vector<Sprite> sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options = {});

// Each pass lasts `seconds`.
template <class Target>
TaskHandle PlayFramesOver(Target& target, std::vector<Sprite> sprites, float seconds, bool isLoop, Component& owner,
                          AnimationOptions options = {}) {
    const float fps = ToFloat(sprites.size()) / seconds;
    return PlayFrames(target, std::move(sprites), fps, isLoop, owner, std::move(options));
}

}  // namespace wk
