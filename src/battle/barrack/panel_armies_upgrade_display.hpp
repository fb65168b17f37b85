// What the barrack building opens: the barrack's screen first, and over it the tank screens it leads to.
#pragma once

#include "ui/panel/full_size_panel.hpp"

namespace wk {

class BuildingManager;

class PanelArmiesUpgradeDisplay : public Singleton<PanelArmiesUpgradeDisplay, FullSizePanel> {
public:
    Ref<BuildingManager> building;

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
