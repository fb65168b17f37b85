/*
 * Plays sprite lists as coroutine tasks and lets them share their storage. PlayFrames shows the
 * first sprite at once and starts a task on the owner, which then sets each sprite in turn and
 * waits for its deadline.
 */
#include "engine/tween/frame_animation.hpp"

#include "engine/canvas/image.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>

namespace wk {

// The count is read from sprites_, which is initialised first, because the parameter has been
// moved from by then.
FrameList::FrameList(std::vector<Sprite> sprites)
    : sprites_(sprites.empty() ? nullptr : std::make_shared<const std::vector<Sprite>>(std::move(sprites))),
      count_(sprites_ ? sprites_->size() : 0) {}

FrameList FrameList::Slice(std::size_t first, std::size_t count) const {
    FrameList slice;
    // Clamping first keeps the subtraction from wrapping: Slice(8, 5) of ten sprites gives the
    // last two. Offsets add up, so a slice can be sliced again.
    first = std::min(first, count_);
    slice.count_ = std::min(count, count_ - first);
    if (slice.count_ == 0) return slice;
    slice.sprites_ = sprites_;
    slice.first_ = first_ + first;
    return slice;
}

const FrameList& FrameCache::Share(const std::vector<Sprite>& sprites) {
    // Lists are found by the vector's address, then compared by content. The returned reference
    // lasts only until another list is added, so keep a copy for longer use.
    auto kept = std::ranges::find(lists_, &sprites, [](const auto& entry) { return entry.first; });
    if (kept == lists_.end()) kept = lists_.insert(kept, {&sprites, {}});
    if (!std::ranges::equal(kept->second, sprites)) kept->second = FrameList(sprites);
    return kept->second;
}

namespace {

template <class Target>
Task AnimateIE(Ref<Target> target, FrameList sprites, float fps, bool isLoop, int firstNumber,
               AnimationOptions options) {
    const bool isReal = options.isUsingUnscaleTime;
    const double period = 1 / static_cast<double>(fps);
    do {
        // This wait also gives a looping animation of no sprites a pause in every pass, without
        // which it would never yield.
        co_await NextFrame();
        // Deadlines, since a period is rarely a whole number of frames.
        double due = isReal ? Time::Real() : Time::Game();
        for (int i = 0; i < std::ssize(sprites); ++i) {
            if (!target) co_return;
            target->sprite = sprites[i];
            if (options.onRun) options.onRun(firstNumber + i);
            // Counted from the previous deadline, not from the time of waking, so a late frame
            // does not delay the rest of the pass.
            due += period;
            co_await (isReal ? UntilRealTime(due) : UntilGameTime(due));
        }
        if (options.onComplete) options.onComplete();
    } while (isLoop);
}

template <class Target>
TaskHandle Animate(Target& target, FrameList sprites, float fps, bool isLoop, int firstNumber, Component& owner,
                   AnimationOptions options) {
    if (!sprites.empty()) target.sprite = sprites.front();
    return owner.Start(AnimateIE<Target>(target, std::move(sprites), fps, isLoop, firstNumber, std::move(options)));
}

}  // namespace

TaskHandle PlayFrames(SpriteRenderer& target, FrameList sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options) {
    return Animate(target, std::move(sprites), fps, isLoop, 0, owner, std::move(options));
}

TaskHandle PlayFrames(Image& target, FrameList sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options) {
    return Animate(target, std::move(sprites), fps, isLoop, 1, owner, std::move(options));
}

}  // namespace wk
