/*
 * Switches the barrack's screen between the soldier list and the tank list, and keeps a count of
 * unseen tanks on the building's notifications. OnCreate only subscribes; OnStart registers the
 * note, picks the soldier tab and fills both lists. The lists are filled again when
 * MainMenuControl reports its effects set up, so InitPanel has to bear repeated calls.
 * PanelArmiesUpgradeDisplay's instance and its building must exist by the time the note is used.
 */
#include "battle/barrack/barrack_upgrade_display.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/barrack/panel_armies_upgrade_display.hpp"
#include "battle/barrack/soldiers_upgrade_display.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/audio/music_global.hpp"

namespace wk {
namespace {

NumberNotification& Notes() { return PanelArmiesUpgradeDisplay::Instance->building->notifControl; }

}  // namespace

void BarrackUpgradeDisplay::OnCreate() {
    MainMenuControl::AfterTechsAndConstructorEffectSetup.Add(this, [this] { InitBarrack(); });
    OnChangeStatePanel.Add(this, [](bool isOpening) {
        if (isOpening) PlaySound("base_Infantry");
    });
    armiesTabBtn->onTap.Set(this, [this](int tab) {
        PlaySound("base_Infantry");
        SetupArmiesTab(tab == kSoldierTab);
    });
    BattleDataManager::OnCollectHeavyTank.Add(this, [this](const auto&, auto) { UpdateNote(); });
}

void BarrackUpgradeDisplay::OnStart() {
    InitNote();
    SetupArmiesTab(true);
    InitBarrack();
}

void BarrackUpgradeDisplay::InitNote() {
    BuildingManager& building = *PanelArmiesUpgradeDisplay::Instance->building;
    // The note is registered before it is shown anywhere or given a value.
    Notes().AddNote(kTankNote, {building.towerNote->nameNote});
    Notes().ShowOn(kTankNote, armiesTabBtn->Tab(kTankTab).node());
    // The main menu may be absent, and then only the tab is given the note here.
    if (UIMainMenuControl::Instance) Notes().ShowOn(kTankNote, *UIMainMenuControl::Instance->tankTitle);
    UpdateNote();
}

// Counts afresh instead of adding one, so a repeated call does not make the number drift. Null
// entries are skipped.
void BarrackUpgradeDisplay::UpdateNote() {
    const auto& tanks = BattleDataManager::Instance->data.listHeavyTanksData;
    const auto unseen = std::ranges::count_if(tanks, [](const auto& tank) { return tank && tank->isNew; });
    Notes().SetNoteValue(kTankNote, static_cast<int>(unseen));
}

void BarrackUpgradeDisplay::InitBarrack() {
    heavyTankManager->InitPanel();
    soldierManager->InitPanel();
}

void BarrackUpgradeDisplay::SetupArmiesTab(bool isSoliderTab) {
    isOpenSoliderTab = isSoliderTab;
    armiesTabBtn->Select(isSoliderTab ? kSoldierTab : kTankTab);
    soldierManager->SetActive(isSoliderTab);
    heavyTankManager->SetActive(!isSoliderTab);
    // The tank list is not refreshed while hidden; it catches up here when its tab is chosen.
    if (!isSoliderTab) heavyTankManager->UpdateListTank();
}

KitButton& BarrackUpgradeDisplay::ArmiesTab(int tab) const { return armiesTabBtn->Tab(tab); }

// Gold and tanks may have changed while the screen was closed, so both lists are refreshed
// whichever tab is selected.
void BarrackUpgradeDisplay::ShowPanel() {
    FullSizePanel::ShowPanel();
    soldierManager->UpdateColorAllUpgradeBtns(CurrencyType::gold);
    heavyTankManager->UpdateListTank();
}

void BarrackUpgradeDisplay::OpenOn(bool isSoliderTab) {
    PanelArmiesUpgradeDisplay::Instance->OpenPanel(true);
    Instance->SetupArmiesTab(isSoliderTab);
}

}  // namespace wk
