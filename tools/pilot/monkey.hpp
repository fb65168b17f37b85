// Plays at random: mostly taps on what can be pressed, with stray taps, drags, back keys and absences in between.
#pragma once

#include <map>
#include <string>

#include "engine/core/random.hpp"
#include "pilot/hands.hpp"
#include "pilot/session.hpp"

namespace wk::pilot {

class Monkey {
public:
    static constexpr double kPatienceSeconds = 60;

    Monkey(Session& session, const Hands& hands) : session_(session), hands_(hands), rng_(~session.Seed()) {}

    // Time away does not count. Stops at a content fault, with the screen as it was then, and gives false once there
    // has been nothing to press for too long. Only a reckless monkey signs out or resets the game.
    bool Play(double seconds, bool isReckless = false);
    // How many controls it has tried so far, and where most of its time went.
    std::string Summary() const;

private:
    void TapSomething();
    void TapAnywhere() { Tap(AnyPoint()); }
    void TapTwoThings();
    void Tap(Vec2 point);
    bool MayTap(Vec2 point) const;
    void Drag();
    void Pinch();
    void Type();
    void Back() { hands_.Back(); }
    void Leave();
    Vec2 AnyPoint();

    Session& session_;
    const Hands& hands_;
    Rng rng_;
    bool isReckless_ = false;
    double lastFreeTime_ = 0;
    int taps_ = 0;
    std::map<std::string, int> tapsByKind_;
    std::map<std::string, double> secondsByPlace_;
};

}  // namespace wk::pilot
