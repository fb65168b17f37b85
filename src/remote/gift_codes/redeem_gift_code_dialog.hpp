// Where the player types a gift code. It also keeps the red dot that tells of an unused one.
#pragma once

#include "engine/widgets/text_field.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class RedeemGiftCodeDialog : public DialogBase {
public:
    void SetupDialog();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnInitScene();

    static void OnClickRedeemBtn();
    void OnClickExchangeBtn();
    void ShowReward(int idReward);
    void ClaimReward();
    void UpdateGiftCode();

    Ref<TextField> giftCodeInput;
    Ref<ChangeTextLanguageControl> checkGiftCodeText;
    Ref<ChangeTextLanguageControl> descriptionText;
    Ref<KitButton> descriptionBtn;  // leads to the page of an unused code
    Ref<KitButton> exchangeBtn;
};

}  // namespace wk
