// The player claims a main mission of the chapter, and, with all eight claimed, the chapter's own reward.
#pragma once

#include "engine/math/geometry.hpp"
#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimMainMission {
    int order = 0;  // the mission's place in the chapter
};

// Locked without a chapter or before the mission is done, maxed once it is claimed.
Refusal Check(const ClaimMainMission& action);
// Marks it claimed and hands its cards to the reveal, which grants them.
void Execute(const ClaimMainMission& action);

struct ClaimChapter {
    Vec2 from;  // where the cards were shown, for the coins that fly from them
};

// Locked while a mission of the chapter is unclaimed, or without a chapter.
Refusal Check(const ClaimChapter& action);
// Grants the chapter's cards, closes the chapter and opens the next.
void Execute(const ClaimChapter& action);

}  // namespace wk
