/*
 * Ties the buffs to the player's record: once that is ready, sources fill them and readers are
 * told, and a game reset or the end of the component empties them. The buffs are static, so their
 * values would otherwise outlive the component.
 */
#include "city/buffs/buff_manager.hpp"

#include <algorithm>

#include "foundation/app/game_controller.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

// A buff left out of this list is not found by GetBuff and keeps its values through a reset. No
// slot may stay null, since the search and the reset both dereference each pointer.
const std::array<Buff*, 22> BuffManager::listAllBuffs{&IncreaseTankAttack,
                                                      &IncreaseTankHP,
                                                      &IncreaseTankDef,
                                                      &IncreaseTankStats,
                                                      &IncreaseSoldierAttack,
                                                      &DecreaseArmyUpgradeMoney,
                                                      &IncreaseWallHP,
                                                      &IncreaseWallRecoveryHP,
                                                      &IncreaseRegenEnergy,
                                                      &IncreaseDailyMissionReward,
                                                      &IncreaseVictoryPvPReward,
                                                      &IncreaseVictorySlotMachineReward,
                                                      &IncreaseVictorySlotMachineChance,
                                                      &IncreaseSpinSSRTechCard,
                                                      &IncreaseFactoryAutoCollect,
                                                      &IncreaseOnlineReward,
                                                      &IncreaseRewardValueBenefit,
                                                      &IncreaseFactorySpeed,
                                                      &MultipleMinedGoldFactory,
                                                      &IncreaseFactoryDiamondPercentage,
                                                      &IncreaseFactoryDiamondValue,
                                                      &DecreaseFactoryUpgradeMoney};

Buff* BuffManager::GetBuff(int id) {
    // The id is compared rather than used as an index, because the order differs: id 3 is
    // IncreaseSoldierAttack, which stands at index 4.
    const auto found = std::ranges::find(listAllBuffs, id, &Buff::id);
    return found == listAllBuffs.end() ? nullptr : *found;
}

void BuffManager::OnCreate() {
    PullSourceManager::AfterUserDataReady.Add(this, [] {
        OnInitBuff();
        OnAllBuffsReady();
    });
    GameController::OnResetLocalGame.Add(this, ResetAllBuffs);
}

void BuffManager::ResetAllBuffs() {
    for (Buff* buff : listAllBuffs) buff->ResetBuff();
}

}  // namespace wk
