// The barrack's screen: a tab that drills the soldier kinds, and one for the heavy tanks.
#pragma once

#include "ui/panel/full_size_panel.hpp"

namespace wk {

class HeavyTanksListDisplay;
class SoldiersUpgradeDisplay;

class BarrackUpgradeDisplay : public Singleton<BarrackUpgradeDisplay, FullSizePanel> {
public:
    static constexpr int kSoldierTab = 0;
    static constexpr int kTankTab = 1;
    static constexpr char kTankNote[] = "tank tab";

    bool isOpenSoliderTab = true;
    Ref<SoldiersUpgradeDisplay> soldierManager;
    Ref<HeavyTanksListDisplay> heavyTankManager;

    void SetupArmiesTab(bool isSoliderTab);
    // The tanks not yet looked at, on the tank tab and up to the building.
    void UpdateNote();
    void InitBarrack();
    void ShowPanel() override;
    // Opens the screen on a tab, as the guides and the city's army buttons want it.
    static void OpenOn(bool isSoliderTab);
    KitButton& ArmiesTab(int tab) const;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void InitNote();

    Ref<TabBar> armiesTabBtn;
};

}  // namespace wk
