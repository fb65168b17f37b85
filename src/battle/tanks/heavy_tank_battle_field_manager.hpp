// The tank slots: the saved tank line-up at the start, and a tank from a merge rolling into a free slot.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/data/battle_data.hpp"
#include "battle/soldiers/armies_battle_field_control.hpp"

namespace wk {

class HeavyTankBattleFieldControl;

class HeavyTankBattleFieldManager : public Singleton<HeavyTankBattleFieldManager> {
public:
    static constexpr int kKinds = 9;
    static constexpr int kSlots = 5;

    // A tank card drawn by merging two soldiers of the last kind.
    static inline Event<int> OnRandomNewTank;

    std::array<FrameList, kKinds> listHeavyTankSources;  // five directions of two frames
    std::array<std::vector<Ref<HeavyTankBattleFieldControl>>, kKinds> listAvailableHeavyTank;
    std::array<SlotData, kSlots> slotData;

    void InitTankSource();
    // `dataListOrder` is a line-up entry; one that names no owned tank is skipped.
    void SpawnHeavyTank(int dataListOrder, bool isInit);
    int GetSlotIndex() const;
    // The wall adds the hp and defence of each.
    HeavyTankBattleFieldControl* GetTankInSlot(int slot) const;
    void RemoveTank(int index);
    // Each card drawn waits its turn in the reveal, and each is granted.
    void RandomNewTank();

protected:
    void OnBuild() override;
    void OnCreate() override;

private:
    void OnGetTank(const HeavyTankData& tankData, std::optional<TankOrder> orderInList);

    std::array<Ref<HeavyTankBattleFieldControl>, kSlots> inSlot_;
};

}  // namespace wk
