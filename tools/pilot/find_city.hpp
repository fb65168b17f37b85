// The way back to the city from wherever the game is, by the means that a player would try.
#pragma once

#include "pilot/hands.hpp"
#include "pilot/session.hpp"

namespace wk::pilot {

bool IsInOpening();
// For this long, presses whatever a tutorial asks for, and nothing else.
void Follow(Session& session, const Hands& hands, double seconds);
// True once the opening is over and the settings have opened and closed again; false if a blocker never gives way.
bool FindCity(Session& session, const Hands& hands);

}  // namespace wk::pilot
