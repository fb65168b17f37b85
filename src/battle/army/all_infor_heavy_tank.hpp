// One owned tank, with the stats that follow from its record.
#pragma once

#include <memory>

#include "battle/data/armies_stats.hpp"
#include "battle/data/battle_data.hpp"

namespace wk {

struct AllInforHeavyTank {
    AllInforHeavyTank(TankOrder order, std::shared_ptr<HeavyTankData> data);

    // Each builds on the one before it.
    void UpdateTierStats();
    void UpdateFullStats();
    void UpdatePower();
    // All three, after a change of tier or level.
    void UpdateStats();

    TankOrder order;
    std::shared_ptr<HeavyTankData> data;  // the saved record itself
    HeavyTanksStats::UpgradeIndex tierStats;
    HeavyTanksStats fullStats;
    Number Power;  // with the current buffs
};

}  // namespace wk
