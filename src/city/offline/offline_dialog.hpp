// Welcomes the player back with the gold earned meanwhile, plain or ten-fold, a saying and a tip.
#pragma once

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class RewardObj;

class OfflineDialog : public DialogBase {
public:
    Ref<ChangeTextLanguageControl> timeText;
    Ref<Node> rewardBg;
    Ref<RewardObj> reward;
    Ref<RewardObj> x10Reward;
    Ref<KitButton> collectBtn;
    Ref<KitButton> collectX10Btn;

    void SetQuoteText() const;
    void SetEffectReward(bool isOn) const;

private:
    void OnBuild() override;

    Ref<ChangeTextLanguageControl> qouteText;
    Ref<ChangeTextLanguageControl> tipText;
};

}  // namespace wk
