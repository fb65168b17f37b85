// The dialog that lists a package's cards. It grants nothing itself: its opener picks a button and binds it.
#pragma once

#include "ui/cards/card_package_view.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class CardPackageViewDialog : public DialogBase {
public:
    // The title and description of most rewards.
    static std::array<TextData, 2> RewardTexts();

    // Both leave it without a button. The second keeps the last description.
    void SetupDialog(const CardList& listCardBase, const std::array<TextData, 2>& desText);
    void SetupDialog(const CardList& listCardBase, const TextData& title);

    // Each shows a button, without listeners.
    void SetNormalBtnClaim() { ShowNormalBtn(ButtonTone::Gold, "claim", false); }
    void SetAutoCollectFactory() { ShowNormalBtn(ButtonTone::Blue, "collect now", true); }
    void SetGoToBtn() { ShowNormalBtn(ButtonTone::Blue, "active", false); }
    void SetAdsBtnClaim() { ShowButton(*adsBtn, "claim"); }

    Ref<ChangeTextLanguageControl> descriptText;
    Ref<KitButton> normalBtn;
    Ref<Text> normalBtnMoneyText;  // in diamonds
    Ref<KitButton> adsBtn;

private:
    void OnBuild() override;

    void Setup(const CardList& listCardBase);
    void ShowNormalBtn(ButtonTone tone, std::string label, bool hasPrice);
    void ShowButton(KitButton& button, std::string label);
    void MakeRoomForButtons(bool hasButtons);

    Ref<Node> paper;
    Ref<CardPackageView> packageView;
    Ref<Node> priceTag;
};

}  // namespace wk
