// A coarse, pessimistic play-through of one round, to tell whether an army can hold the wall.
#pragma once

#include <span>

#include "remote/data/firebase_common_data.hpp"

namespace wk::bake {

struct ZombieStrength {
    double damage = 0;
    double hp = 0;
    double armor = 0;
};

// At its level and size, on the lowest difficulty. Rounding, which only weakens it, is left out.
ZombieStrength StrengthOf(const FirebaseCommonData& tables, const BasicDataZombie& zombie);

// What the wall loses when the army shoots the zombies one by one as they come: no critical hits, no merging, no
// reinforcements, no gun and no repairs.
double WallDamageIn(const FirebaseCommonData& tables, const RoundData& round, std::span<const ArmiesBaseStats> army);

}  // namespace wk::bake
