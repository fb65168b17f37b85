// The game's one table of bonuses.
#pragma once

#include <array>

#include "city/buffs/buff.hpp"
#include "engine/core/component.hpp"

namespace wk {

class BuffManager : public Component {
public:
    // Raised in this order when the player's record is ready: sources write in the first, readers read in the second.
    static inline Event<> OnInitBuff;
    static inline Event<> OnAllBuffsReady;

    static inline Buff IncreaseTankAttack{0, 999, "%"};
    static inline Buff IncreaseTankHP{1, 999, "%"};
    static inline Buff IncreaseTankDef{2, 999, "%"};
    static inline Buff IncreaseSoldierAttack{3, 999, "%"};
    static inline Buff IncreaseTankStats{4, 999, "%"};
    static inline Buff IncreaseDailyMissionReward{5, 999, "%"};
    static inline Buff IncreaseVictoryPvPReward{6, 999, "%"};
    static inline Buff IncreaseVictorySlotMachineReward{7, 10, "%"};
    static inline Buff IncreaseSpinSSRTechCard{8, 10, "%"};
    static inline Buff IncreaseWallHP{9, 999, "%"};
    static inline Buff IncreaseWallRecoveryHP{10, 999, "%"};
    static inline Buff IncreaseRegenEnergy{11, 90, "%"};
    static inline Buff IncreaseFactoryAutoCollect{12, 999, "%"};
    static inline Buff DecreaseArmyUpgradeMoney{13, 90, "%"};
    static inline Buff IncreaseOnlineReward{14, 999, "%"};
    static inline Buff IncreaseVictorySlotMachineChance{15, 10, "%"};
    static inline Buff IncreaseFactorySpeed{16, 90, "%"};
    static inline Buff DecreaseFactoryUpgradeMoney{17, 90, "%"};
    static inline Buff IncreaseRewardValueBenefit{18, 999, "%"};
    static inline XBuff MultipleMinedGoldFactory{19, 999, "x"};
    static inline Buff IncreaseFactoryDiamondPercentage{20, 10, "%"};
    static inline Buff IncreaseFactoryDiamondValue{21, 10, "unit"};

    // Grouped by subject rather than by id.
    static const std::array<Buff*, 22> listAllBuffs;

    // Null when no buff has that id.
    static Buff* GetBuff(int id);

private:
    void OnCreate() override;
    void OnDestroy() override { ResetAllBuffs(); }
    static void ResetAllBuffs();
};

}  // namespace wk
