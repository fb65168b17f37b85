// The small dialog of confirmations, warnings and short offers. Its caller picks a mode and binds the buttons.
#pragma once

#include <array>

#include "foundation/number/number.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class ItemCardBase;
class TechCard;

// Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
//     Dialog::NormalSmallDialogI->SetupExitBattleScene();
//     Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [this] { Exit(); });
// }));
class NormalSmallDialog : public DialogBase {
public:
    enum ButtonSlot { kMain, kCard, kVideo, kPrice };

    // Listeners stay from one use to the next, so bind with `onClick.Set`.
    std::array<Ref<KitButton>, 4> btn;
    Ref<ChangeTextLanguageControl> contentText;

    // Before every show: no buttons, no inserts.
    void SetupDialog();

    // Without a button
    void SetupTitleInforCard();
    void SetupViewInforCard(const ItemCardBase& data);
    void SetupLinkFail();
    void SetupCannotOpenDefense();
    void SetupGovernmentDes(int order);

    // With kMain
    void SetupReceiveVRPackage(int orderPg, int coeff);
    void SetupGetCard(const ItemCardBase& data);
    void SetupGetDiamondPackage(const Number& amount);
    void SetupToSpinCard(int diamond);
    void SetupWarningDeleteData();
    void SetupConflictLogin();
    void SetupReplaceKeptGame();
    void SetupExitBattleScene();
    void SetupOpenAutoAndDefenseBattleField();
    void SetupBonusSoldierGuide();
    void SetupFeatureForNextVer();
    void SetupMaintain();
    void WarningOutDateBeauty();
    void SetupGotoSlotMachine();
    void SetBuyMoreTurn(int turn, const Number& diamondPrice);
    void SetBuyGovernmentSuggest(int turn, const Number& diamondPrice);
    // Its button is bound, and only closes. Pay the item's VIP points in `onCloseDialog`, which no way out skips.
    void SetupGrantedItem();

    // With kCard; using a card has kMain as well
    void SetupRemoveCard(const TechCard& data);
    void SetupToUseCard(const TechCard& data);

    // With kVideo
    void SetupMissedReward();
    void SetupSpeedUpSpawnArmies();

    // With kPrice
    void SetupNotEnoughEnergy(const Number& numb);
    void SetupBuyStickerPanel(const Number& numb);

private:
    void OnBuild() override;
    void OnLateUpdate() override;

    void ShowMessage(std::string_view picture, const TextData& title, const TextData& message);
    void ShowMain(ButtonTone tone, std::string label);
    void ShowVideo(std::string label);
    void ShowPrice(const Number& diamonds);
    void ShowCardButton(std::string label, bool hasPrice);
    void FitToContent();

    Ref<Node> paper;
    Ref<Image> emblem;
    Ref<Node> untitled;  // adorns an empty ribbon
};

}  // namespace wk
