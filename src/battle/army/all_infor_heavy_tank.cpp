/*
 * Derives a tank's figures from its saved record in three steps, each reading what the one before
 * has stored.
 */
#include "battle/army/all_infor_heavy_tank.hpp"

#include "battle/army/battle_data_manager.hpp"

namespace wk {

AllInforHeavyTank::AllInforHeavyTank(TankOrder order, std::shared_ptr<HeavyTankData> data)
    : order(order), data(std::move(data)) {
    // The parameter has been moved from; the updates read the member of the same name.
    UpdateStats();
}

void AllInforHeavyTank::UpdateTierStats() { tierStats = HeavyTanksStats::UpgradeTierStats(data->id, data->tier); }

void AllInforHeavyTank::UpdateFullStats() {
    fullStats = HeavyTanksStats::FullStats(data->id, data->tier, data->level, tierStats);
}

// Enough by itself after a change of buffs, since fullStats is kept without them.
void AllInforHeavyTank::UpdatePower() { Power = BattleDataManager::GetPowerOfHeavyTank(fullStats); }

void AllInforHeavyTank::UpdateStats() {
    UpdateTierStats();
    UpdateFullStats();
    UpdatePower();
}

}  // namespace wk
