// The ribbon over a result board, which says whether the player won or lost.
#pragma once

#include "ui/kit/basics.hpp"

namespace wk::kit {

enum class Outcome { Victory, Defeat };

// Hangs over the top of its parent, a box as wide as a full-screen board.
Image& ResultBanner(Node& parent, std::string name, Outcome outcome, TextData title);

}  // namespace wk::kit
