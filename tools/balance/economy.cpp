/*
 * Adds up what the rounds before a given one pay, then spends it on an army. Gold goes to soldier
 * levels and potions to tanks, so neither purchase limits the other. `round` counts from zero, so
 * round 0 has been paid nothing.
 */
#include "balance/economy.hpp"

#include <algorithm>

#include "battle/barrack/upgrade_soldier_levels.hpp"
#include "battle/recruitment/recruit_tank.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"

namespace wk::balance {

Economy EconomyBefore(const FirebaseCommonData& tables, int round) {
    Economy economy;
    for (int i = 0; i < round && i < std::ssize(tables.listRoundData); ++i) {
        const RoundData& before = tables.listRoundData[static_cast<std::size_t>(i)];
        const int firstReward = before.rewardRoundIds.empty() ? -1 : before.rewardRoundIds.front();
        if (firstReward >= 0 && firstReward < std::ssize(tables.listPackageReward)) {
            const auto& cards = tables.listPackageReward[static_cast<std::size_t>(firstReward)].listCurrencyCards;
            // The pay grows with the round's number, counted from one: a coefficient of 2 in the
            // third round, where i is 2, adds 6.
            if (!cards.empty()) economy.goldPaid += static_cast<double>(cards.front().coefficientValue) * (i + 1);
        }
        economy.potionsPaid += static_cast<double>(before.NumberZombie()) * before.potionPerZombie;
    }
    double gold = economy.goldPaid * kMinesOutput;
    const int kinds = static_cast<int>(std::ssize(tables.listSolidersStats));
    const int mostLevel = tables.upgradeArmiesStats.upgradeSoldierStats.maxLevel;
    // All kinds rise together: a level is bought only if the gold covers it for every kind.
    for (; economy.soldierLevel < mostLevel; ++economy.soldierLevel) {
        double price = 0;
        for (int kind = 0; kind < kinds; ++kind) price += MoneyUpgradeAtLevel(kind, economy.soldierLevel);
        if (price > gold) break;
        gold -= price;
    }
    const double recruitPrice = static_cast<double>(recruitedPrice[0].amount.IntValue());
    // At a price of 10, 25 potions recruit two tanks beside the starting one, so 3.
    economy.tanks =
        std::min(1 + static_cast<int>(economy.potionsPaid / recruitPrice), HeavyTankBattleFieldManager::kSlots);
    return economy;
}

}  // namespace wk::balance
