// The dialog that shows rewards as slots. Its opener shows a button and binds it, usually to claim them all.
#pragma once

#include "ui/dialog/dialog_base.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {

class RewardViewDialog : public DialogBase {
public:
    // The texts are the title and the description. Both hide the buttons.
    void SetupDialog(const CardList& listCardBase, const std::array<TextData, 2>& textDatas);
    void SetupDialog(std::span<const Currency> currencies, const std::array<TextData, 2>& textDatas);

    Ref<ChangeTextLanguageControl> descriptText;
    Ref<RewardsView> rewardsView;
    // Both read "claim". Listeners stay from one use to the next, so bind with `onClick.Set`.
    Ref<KitButton> normalBtn;
    Ref<KitButton> adsBtn;

private:
    void OnBuild() override;
    void OnLateUpdate() override;

    void SetupFrame(const std::array<TextData, 2>& textDatas);

    Ref<Node> paper;
};

}  // namespace wk
