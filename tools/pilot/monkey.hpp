// Plays at random: mostly taps on what can be pressed, with stray taps, drags, back keys and absences in between.
#pragma once

#include "engine/core/random.hpp"
#include "pilot/hands.hpp"
#include "pilot/session.hpp"

namespace wk::pilot {

class Monkey {
public:
    Monkey(Session& session, const Hands& hands) : session_(session), hands_(hands), rng_(~session.Seed()) {}

    // Time away does not count. Stops at a content fault, with the screen as it was then.
    void Play(double seconds);

private:
    void TapSomething();
    void TapAnywhere() { hands_.Tap(AnyPoint()); }
    void Drag();
    void Pinch();
    void Type();
    void Back() { hands_.Back(); }
    void Leave();
    Vec2 AnyPoint();

    Session& session_;
    const Hands& hands_;
    Rng rng_;
};

}  // namespace wk::pilot
