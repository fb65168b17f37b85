// The fusion screen: a source tank and the two materials that its tier asks for, chosen from the list of tanks.
#pragma once

#include <array>
#include <vector>

#include "battle/army/battle_data_manager.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class HeavyTankCardObj;
class ScrollView;

class HeavyTankUpTierControl : public Singleton<HeavyTankUpTierControl, FullSizePanel> {
public:
    enum class ChooseTankState { source, material, noChoose };

    std::array<Ref<HeavyTankCardObj>, 3> fusedTanks;  // the source, then the two materials
    Ref<KitButton> fuseTankBtn;
    std::vector<Ref<HeavyTankCardObj>> listHeavyTanksUpgrade;  // card i shows list position i
    ChooseTankState chooseTankState = ChooseTankState::source;
    // By order, so that nothing points at the wrong tank once the list is sorted again.
    std::optional<TankOrder> currentSourceTank;
    std::array<std::optional<TankOrder>, 2> currentMaterialTanks;
    std::optional<FusionRules> conditionFusion;
    std::array<std::vector<TankPosition>, 2> listAvailableMaterialTanks;

    void ShowPanel() override;
    void UpdateInforPanel();
    void OnClickNormalCard(TankPosition inforListOrder);
    void OnClickSourceCard();
    void OnClickMaterialCard(int slot);
    void OnClickFuse();

private:
    void OnBuild() override;
    void OnCreate() override;
    void SetSourceTank(TankPosition inforListOrder);
    void SetMaterialTank(TankPosition inforListOrder, int slot);
    void SetDefaultFusedTanks();
    void SetConditionMaterialTank(int slot);
    void ViewFullTank();
    void ViewFullMaterialTank();
    void ViewMaterialTank(int slot);
    void ViewChooseMaterialDone();
    void ResetContentCard();
    void Mark(std::optional<TankOrder> order, bool isChosen);
    bool IsCandidate(int slot, TankPosition position) const;

    Ref<ScrollView> listTankContent;
    Ref<ChangeTextLanguageControl> listHint;  // says why the list shows no card
};

}  // namespace wk
