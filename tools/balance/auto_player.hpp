// A player who takes whatever the battle offers as soon as it is offered, by touch: the spawn, merges, auto, the gun,
// the bonus soldier, triple speed, and the greetings and messages in the way.
#pragma once

#include <string_view>

#include "pilot/hands.hpp"
#include "pilot/session.hpp"

namespace wk::balance {

class AutoPlayer {
public:
    explicit AutoPlayer(pilot::Session& session);

    // Looks at the screen and taps at most one thing, over the frames a tap takes. False when it tapped nothing.
    bool Act();

private:
    bool TapOn(std::string_view target) const;
    bool Merge() const;

    pilot::Hands hands_;
};

}  // namespace wk::balance
