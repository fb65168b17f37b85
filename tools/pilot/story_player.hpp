// A newcomer who plays the main missions through by what the game shows: the story's highlights and speech, the
// mission banner's claim and go-to, the guide finger, and then what the screen it leads to offers for that mission.
// Where nothing can be done the player waits, as the game asks, for gold, turns and energy.
#pragma once

#include <string>

#include "pilot/hands.hpp"
#include "pilot/session.hpp"

namespace wk::pilot {

// Until `chapters` chapters stand claimed, printing the simulated time that each one took. False, with the reason,
// once the game has moved on for none of a few days of play.
bool PlayStory(Session& session, const Hands& hands, int chapters, std::string& whyNot);

}  // namespace wk::pilot
