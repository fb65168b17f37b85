// A player's gestures, fed to the real input system over as many frames as a hand would take.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/geometry.hpp"

namespace wk::pilot {

class Hands {
public:
    explicit Hands(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    void Tap(Vec2 point) const;
    // With two fingers, down and up in the same frames.
    void TapBoth(Vec2 first, Vec2 second) const;
    // Rests before it lets go, so nothing glides on.
    void Drag(Vec2 from, Vec2 to) const;
    void Pinch(float factor) const;
    // One line, without its line break.
    void Type(std::string_view line, bool thenEnter) const;
    void Back() const;

private:
    void RunFrames(int count) const;

    std::function<void()> runFrame_;
};

}  // namespace wk::pilot
