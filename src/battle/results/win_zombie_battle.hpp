// The player has won the battle that is running: the frontier moves on and the round's rewards are paid.
#pragma once

#include <vector>

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct WinZombieBattle {
    int zombieLevel = 0;
    int levelOfDifficult = 0;
};

struct ZombieBattleWon {
    bool isFrontierRaised = false;
    CardList rewards;  // at their base values, for the view; already paid times `coeff`
    int coeff = 1;
    std::vector<CardShow> shows;  // by reward: flies what was credited, from where the view shows it
};

// Busy once this battle has been paid for.
Refusal Check(const WinZombieBattle& action);
// Raises the frontier when this was it, pays the rewards by difficulty, marks a radar signal done and the first
// battle's tutorial, and tells what the player did.
ZombieBattleWon Execute(const WinZombieBattle& action);
// A new battle may be paid for; the battle scene's results call it as they are created.
void NewZombieBattle();

}  // namespace wk
