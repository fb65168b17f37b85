// The barrack's tank tab: the owned tanks as cards, and the line-up of up to five that the battle fields.
#pragma once

#include <array>
#include <vector>

#include "battle/data/battle_data.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class HeavyTankCardObj;
class ScrollView;

class HeavyTanksListDisplay : public Component {
public:
    static constexpr int kSlots = 5;

    Ref<Node> panelHeavyTanksUpgrade;
    Ref<ChangeTextLanguageControl> powerTeamText;
    std::array<Ref<KitButton>, kSlots> listBgAvaBtn;
    std::array<Ref<Image>, kSlots> listAvasTankInTeam;
    std::array<Ref<Node>, kSlots> listLockSlotsTank;
    Ref<KitButton> changeTeamBtn;
    Ref<KitButton> recruitTankBtn;
    Ref<KitButton> fuseTankBtn;
    Ref<Node> noTankUpgradeObj;
    std::vector<Ref<HeavyTankCardObj>> listHeavyTanksUpgrade;  // card i shows list position i
    Number teamPowerValue;
    bool isChangingTeam = false;

    void InitPanel();
    // Rebuilds the cards when the tank list has been sorted since they were made.
    void UpdateListTank();
    void OnClickCard(TankPosition inforListOrder);
    void OnClickAvaTank(int slot);
    void OnClickChangeTeamBtn();
    void OnClickTankCardWhenChangeTeam(TankPosition inforListOrder);
    void UpdateHeavyTankInBattle();
    void UpdateTeamPowerValue();
    void UpdateInteractCard();
    void InteractTank(bool isInteractable);

    // One pool of card faces for this tab and the fusion screen.
    HeavyTankCardObj& GetTankCard();
    void RemoveTankCard(HeavyTankCardObj& tankCard);

private:
    void OnBuild() override;
    void OnCreate() override;
    void BuildLineUp(Node& parent);

    Ref<ScrollView> content;
    Ref<Node> listAvailableCardTrans;  // the idle card faces
    int listHeavyTankUpdateVer = -1;
};

}  // namespace wk
