// Lines something on the screen up with a point by moving a held finger, the way a player lines up a sight. Each move
// shows how far, and which way, what is seen goes with the finger, so it serves a scope, a pan or a thing dragged
// along, without knowing which.
#pragma once

#include <functional>
#include <optional>

#include "engine/math/geometry.hpp"

namespace wk::pilot {

class Aimer {
public:
    enum class Outcome { Aiming, Held, Lost, TimedOut };

    // Still for this long first: a press may start a zoom or a fade.
    static constexpr int kSettleFrames = 12;
    // Near enough, in canvas units.
    static constexpr float kTolerance = 4;
    static constexpr double kPatienceSeconds = 3;

    struct Sighting {
        Vec2 seen;  // where the thing stands now
        Vec2 goal;  // and where it should
    };
    // `look` answers nothing when either has gone.
    using Look = std::function<std::optional<Sighting>()>;

    Aimer(Vec2 from, Look look) : finger_(from), look_(std::move(look)) {}

    // Where the finger goes next, asked once a frame; nothing once it is lined up and has rested, or has failed.
    std::optional<Vec2> Next();
    Outcome GetOutcome() const { return outcome_; }

private:
    std::optional<Vec2> Stop(Outcome outcome);
    void Learn(Vec2 seen);

    Vec2 finger_;
    Look look_;
    Outcome outcome_ = Outcome::Aiming;
    int frame_ = 0;
    int heldFrames_ = 0;
    std::optional<Vec2> lastFinger_;
    Vec2 lastSeen_;
    // What is seen moves this much for each unit the finger moves, on each axis; nothing until it has been measured.
    std::optional<float> gain_[2];
};

}  // namespace wk::pilot
