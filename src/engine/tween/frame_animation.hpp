// Pictures shown one after another, as a task of their owner. The handle stops one in any of its passes.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/math/scalar.hpp"

namespace wk {

class Image;
class SpriteRenderer;

// The pictures of an animation. Copies share them, so that starting an animation from a kept list copies nothing.
class FrameList {
public:
    FrameList() = default;
    FrameList(std::vector<Sprite> sprites);  // implicit, so that a list made on the spot will do

    // A stretch of this list, sharing it.
    FrameList Slice(std::size_t first, std::size_t count) const;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Sprite* begin() const { return sprites_ ? sprites_->data() + first_ : nullptr; }
    const Sprite* end() const { return begin() + count_; }
    const Sprite& operator[](std::size_t index) const { return begin()[index]; }
    const Sprite& front() const { return *begin(); }

private:
    std::shared_ptr<const std::vector<Sprite>> sprites_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

// Shares lists that their holders keep as plain vectors. A list is copied again only once it has changed.
class FrameCache {
public:
    const FrameList& Share(const std::vector<Sprite>& sprites);

private:
    std::vector<std::pair<const std::vector<Sprite>*, FrameList>> lists_;
};

struct AnimationOptions {
    bool isUsingUnscaleTime = true;
    // After each frame is shown: a sprite renderer counts them from 0, an image from 1.
    Callback<void(int)> onRun = {};
    Action onComplete = {};  // after every pass
};

TaskHandle PlayFrames(SpriteRenderer& target, FrameList sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options = {});
TaskHandle PlayFrames(Image& target, FrameList sprites, float fps, bool isLoop, Component& owner,
                      AnimationOptions options = {});

// Each pass lasts `seconds`.
template <class Target>
TaskHandle PlayFramesOver(Target& target, FrameList sprites, float seconds, bool isLoop, Component& owner,
                          AnimationOptions options = {}) {
    const float fps = ToFloat(sprites.size()) / seconds;
    return PlayFrames(target, std::move(sprites), fps, isLoop, owner, std::move(options));
}

}  // namespace wk
