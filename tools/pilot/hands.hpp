// A player's gestures, fed to the real input system over as many frames as a hand would take.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/geometry.hpp"

namespace wk::pilot {

class Hands {
public:
    // Where a held finger goes in the next frame; nothing lets it go.
    using Steering = std::function<std::optional<Vec2>()>;

    static constexpr int kDragFrames = 15;
    static constexpr int kRestFrames = 15;

    explicit Hands(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    void Tap(Vec2 point) const;
    // With two fingers, down and up in the same frames.
    void TapBoth(Vec2 first, Vec2 second) const;
    // Rests before it lets go, so nothing glides on. The end is asked for every frame, also while resting, so that the
    // finger keeps to something that moves; when it answers nothing the finger lets go where it is, and this is false.
    bool Drag(Vec2 from, const Steering& to) const;
    // Down at `from`, then frame by frame wherever `steer` says, until it says nowhere; then up.
    void Hold(Vec2 from, const Steering& steer) const;
    void Pinch(float factor) const;
    // One line, without its line break.
    void Type(std::string_view line, bool thenEnter) const;
    void Back() const;

private:
    void RunFrames(int count) const;

    std::function<void()> runFrame_;
};

}  // namespace wk::pilot
