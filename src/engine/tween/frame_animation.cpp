#include "engine/tween/frame_animation.hpp"

#include "engine/canvas/image.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {
namespace {

template <class Target>
Task AnimateIE(Ref<Target> target, std::vector<Sprite> sprites, float fps, bool isLoop, int firstNumber,
               AnimationOptions options) {
    const bool isReal = options.isUsingUnscaleTime;
    const double period = 1 / static_cast<double>(fps);
    do {
        co_await NextFrame();
        // Deadlines, since a period is rarely a whole number of frames.
        double due = isReal ? Time::Real() : Time::Game();
        for (int i = 0; i < std::ssize(sprites); ++i) {
            if (!target) co_return;
            target->sprite = sprites[i];
            if (options.onRun) options.onRun(firstNumber + i);
            due += period;
            co_await (isReal ? UntilRealTime(due) : UntilGameTime(due));
        }
        if (options.onComplete) options.onComplete();
    } while (isLoop);
}

template <class Target>
TaskHandle Animate(Target& target, std::vector<Sprite> sprites, float fps, bool isLoop, int firstNumber,
                   Component& owner, AnimationOptions options) {
    if (!sprites.empty()) target.sprite = sprites.front();
    return owner.Start(AnimateIE<Target>(target, std::move(sprites), fps, isLoop, firstNumber, std::move(options)));
}

}  // namespace

TaskHandle PlayFrames(SpriteRenderer& target, std::vector<Sprite> sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options) {
    return Animate(target, std::move(sprites), fps, isLoop, 0, owner, std::move(options));
}

TaskHandle PlayFrames(Image& target, std::vector<Sprite> sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options) {
    return Animate(target, std::move(sprites), fps, isLoop, 1, owner, std::move(options));
}

}  // namespace wk
