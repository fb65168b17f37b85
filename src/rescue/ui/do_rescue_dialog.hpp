// Asks whether to start a rescue from a rescue building of the world map, and what it costs.
#pragma once

#include "engine/canvas/text.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class DoRescueDialog : public DialogBase {
public:
    Ref<KitButton> rescueBtn;
    Ref<Text> loseEnergyText;
    int order = 0;  // of the building that opened it

    void Setup(int buildingOrder) { order = buildingOrder; }
    void OnClickRescueBtn();

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
