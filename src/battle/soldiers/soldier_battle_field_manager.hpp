// The twelve soldier slots: pools by kind, summons, merges, and the saved line-up that mirrors the field.
#pragma once

#include <array>
#include <vector>

#include "battle/soldiers/armies_battle_field_control.hpp"

namespace wk {

class SoliderBattleFieldControl;

struct ListSoliderTier {
    std::vector<Ref<SoliderBattleFieldControl>> listAvailableSolider;
    std::vector<Ref<SoliderBattleFieldControl>> listCurrentSolider;  // in order of arrival
};

class SoldierBattleFieldManager : public Singleton<SoldierBattleFieldManager> {
public:
    static constexpr int kKinds = 9;
    static constexpr int kSlots = 12;
    static constexpr int kLastKind = kKinds - 1;

    static inline Event<int> OnSoliderReady;
    static inline Event<int> OnSoliderSpawn;
    static inline Event<int> OnChangeSoliderNumber;

    // Each kind's sheet: three directions of 8 attack and 8 idle frames.
    std::array<FrameList, kKinds> listSoliderSources;
    std::array<ListSoliderTier, kKinds> listSoliders;
    std::array<SlotData, kSlots> slotData;
    int numberSolider = 0;
    FrameList listMergeSprites;

    void InitSoldiderSource();
    // A kind-0 soldier in the first free slot; false when all are taken.
    bool SpawnSolider();
    // Past the last kind a tank card is drawn instead, and `onDone` is not called.
    void SpawnSolider(int id, int slot, bool isInit, Action onDone);
    bool IsUpgradeable(int id) const;
    void CheckAndUpgrade(SoliderBattleFieldControl& solider);
    void UpgradeSolider(SoliderBattleFieldControl& solider, bool isUpgradedAtThisSolider);
    void UpgradeAllAvailableSoliders();
    void UpgradeAllSolidersID(int id);
    void RemoveSoliderOnBattle(SoliderBattleFieldControl& solider);
    void UpdateUpgradeStatusListSolidersSlot(int id);
    void SetSlotColor(int order, bool isHasSolider);
    bool IsSlotGlowing(int order) const;

    // For the merge guide: the soldiers of a kind on the field, in order of arrival.
    const std::vector<Ref<SoliderBattleFieldControl>>& SolidersOf(int id) const {
        return listSoliders[id].listCurrentSolider;
    }
    // Lifts a soldier and its slot frame above the guide's overlay, or puts them back.
    void SetArmiesGuideOrder(SoliderBattleFieldControl& solider, bool isAbove);

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace wk
