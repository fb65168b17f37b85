// The flash that tells the player that a mission of any kind has reached its target.
#pragma once

#include "foundation/text/text_data.hpp"

namespace wk {

void FlashMissionComplete(const TextData& description, int value, int target);

}  // namespace wk
