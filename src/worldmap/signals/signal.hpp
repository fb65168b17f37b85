// One blip on the radar: the signal's rarity, which is also its button, and its kind on it.
#pragma once

#include "battle/data/battle_data.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class Signal : public Component {
public:
    static constexpr float kSide = 170;
    static constexpr float kSelectedSide = 212;

    Ref<KitButton> button;
    Ref<Image> signalLevelImage;
    Ref<Image> signalTypeIcon;
    Ref<Image> highlight;

    void SetSignalDisplay(const BattleData::SignalData& signal);
    void SetNotice(bool isOn);
    void SetSelected(bool isSelected);

private:
    void OnBuild() override;
};

}  // namespace wk
