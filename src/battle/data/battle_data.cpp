/*
 * Puts a BattleData into its starting state. The whole object is overwritten first, so what it
 * held before is gone and fields not named fall back to their defaults.
 */
#include "battle/data/battle_data.hpp"

namespace wk {

void BattleData::SetupDefault() {
    *this = {.slotHeavyTanks = 5, .currentStackSoldier = 10, .currentSteal = 10, .currentSignalTurn = 50};
    // Zero would read as a soldier already at level 0.
    listUpgradedSolidersLevel.fill(kLocked);
    listOrderSolidersInBattle.fill(kEmptySlot);

    using enum SignalType;
    constexpr std::pair<SignalType, int> kFirstSignals[] = {{Battle, 0}, {Battle, 0}, {Battle, 1},
                                                            {Rescue, 0}, {Rescue, 1}, {Pvp, 0}};
    for (const auto& [type, diffLevel] : kFirstSignals) {
        signalDatas.push_back(std::make_shared<SignalData>(SignalData{.type = type, .diffLevel = diffLevel}));
    }
}

}  // namespace wk
