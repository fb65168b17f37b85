// The player buys a heavy tank's next levels, or its evolution, or sets its levels back for diamonds.
#pragma once

#include <array>

#include "battle/data/battle_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

// Where a tank stands on the road to its tier's cap.
enum class TankStepStatus { levels, evolution, fusionNext, topped };

struct TankStep {
    TankStepStatus status = TankStepStatus::levels;
    int maxUpgradeableValue = 0;  // levels to the next stop: an evolution or the cap

    bool operator==(const TankStep&) const = default;
};

// An evolution that falls on the cap waits for the fusion, whose tier has room above it.
TankStep StepOf(int level, int tier);

struct UpgradeTankLevels {
    TankOrder order{};
    int levels = 1;  // an evolution is always one
};

struct TankLevelsOffer {
    int levels = 0;
    bool isEvolve = false;
    std::array<Number, 3> price;  // gold, potion, diamond, after the discount
};

TankLevelsOffer Offer(const UpgradeTankLevels& action);
// Locked for a tank not owned, maxed at the cap, or a shortage of the first currency that falls short.
Refusal Check(const UpgradeTankLevels& action);
// Pays, raises the tank, keeps what it cost for a reset, grants the experience and tells what the player did.
TankLevelsOffer Execute(const UpgradeTankLevels& action);

struct ResetTankLevels {
    TankOrder order{};
};

int ResetPrice();
// What was paid in gold and potions for the levels; the diamonds of evolutions stay spent.
std::array<Currency, 2> Refund(const ResetTankLevels& action);
// Locked for a tank not owned, maxed for one at level 1 already, or short of diamonds.
Refusal Check(const ResetTankLevels& action);
// Pays, credits the refund at once and sets the tank back to its first level.
std::array<Currency, 2> Execute(const ResetTankLevels& action);

}  // namespace wk
