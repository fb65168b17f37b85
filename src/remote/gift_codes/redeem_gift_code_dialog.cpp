/*
 * Takes a typed gift code through check, reward and record. A refused code leaves its reason under
 * the field; an accepted one is begun at once, the dialog closes into the reward view, and the
 * exchange is finished when that view closes. The description line with its link is rebuilt from
 * the manager's list of unused codes on scene init and after a claim.
 */
#include "remote/gift_codes/redeem_gift_code_dialog.hpp"

#include "city/scene/main_menu_control.hpp"
#include "engine/platform/device.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/gift_codes/gift_code_manager.hpp"
#include "ui/data/card_package.hpp"
#include "ui/rewards/reward_view_dialog.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace wk {
namespace {

constexpr char kLinkColor[] = "1F7FD6";

void SetRedDot(bool isOn) {
    Dialog::SettingDialogI->notiControl.SetNoteValue(SettingDialog::kRedeemNote, isOn ? 1 : 0);
}

}  // namespace

void Dialog::OpenRedeemGiftCodeDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [] { RedeemGiftCodeDialogI->SetupDialog(); };
    OpenDialog({RedeemGiftCodeDialogI, Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void RedeemGiftCodeDialog::OnCreate() {
    Dialog::SettingDialogI->redeemBtn->onClick.Set(this, OnClickRedeemBtn);
    exchangeBtn->onClick.Set(this, [this] { OnClickExchangeBtn(); });
    // Submitting the field takes the same path as the button, so both meet the same check.
    giftCodeInput->onSubmit.Add(this, [this](const std::string&) { OnClickExchangeBtn(); });
    MainMenuControl::OnInitScene.Add(this, [this] { OnInitScene(); });
}

void RedeemGiftCodeDialog::OnInitScene() {
    UpdateGiftCode();
    // Reads the list that UpdateGiftCode has just refreshed, so the two calls cannot change
    // places.
    SetRedDot(!GiftCodeManager::Instance->listUnuseGiftCodes.empty());
}

void RedeemGiftCodeDialog::SetupDialog() {
    giftCodeInput->SetValue("");
    checkGiftCodeText->SetActive(false);
}

void RedeemGiftCodeDialog::OnClickRedeemBtn() {
    Dialog::Instance->OnClickCloseDialog([] { Dialog::Instance->OpenRedeemGiftCodeDialog(); });
}

void RedeemGiftCodeDialog::OnClickExchangeBtn() {
    const std::string code = giftCodeInput->Value();
    const auto verdict = GiftCodeManager::Instance->CheckGiftCode(code);
    if (!verdict.isValid) {
        PlaySound("01_ClickNext");
        checkGiftCodeText->SetActive(true);
        checkGiftCodeText->SetText("general", verdict.messageKey);
        // The refused code is wiped while the message stays, so the next try starts from an empty
        // field.
        return giftCodeInput->SetValue("");
    }
    PlaySound("item_fly");
    GiftCodeManager::Instance->BeginExchange(code);
    Dialog::Instance->OnClickCloseDialog([this, idReward = verdict.idReward] { ShowReward(idReward); });
}

void RedeemGiftCodeDialog::ShowReward(int idReward) {
    const auto setup = [this] {
        KitButton& claimBtn = *Dialog::RewardViewDialogI->normalBtn;
        claimBtn.SetActive(true);
        // The button does not pay by itself. It closes the view, and the close action passed below
        // runs ClaimReward.
        claimBtn.onClick.Set(this, [] { Dialog::Instance->OnClickCloseDialog(); });
    };
    Dialog::Instance->OpenRewardViewDialog(CardPackage::GetTotalCardsInPackage(idReward),
                                           {TextData{"UI", "gift"}, TextData{"UI", "gift code descript"}}, setup,
                                           [this] { ClaimReward(); });
}

void RedeemGiftCodeDialog::ClaimReward() {
    // When the player who began the exchange has left, nothing is paid to the one now present. The
    // record comes before the cards.
    if (!GiftCodeManager::Instance->FinishExchange()) return;
    Dialog::RewardViewDialogI->rewardsView->ClaimAllReward(1);
    UpdateGiftCode();
    SetRedDot(false);
}

void RedeemGiftCodeDialog::UpdateGiftCode() {
    GiftCodeManager& codes = *GiftCodeManager::Instance;
    codes.UpdateListUnuse();
    // The base text is set anew first, so that the link line is added to it and not to a line from
    // an earlier call.
    descriptionText->SetText(descriptionText->category, descriptionText->key);
    descriptionBtn->SetInteractable(!codes.listUnuseGiftCodes.empty());
    if (codes.listUnuseGiftCodes.empty()) return;
    descriptionText->AddText({.category = "general", .key = "have giftcode", .linking = "\n", .color = kLinkColor});
    // The address of the first unused code is copied into the handler, because the next
    // UpdateListUnuse may rebuild the list under a reference.
    descriptionBtn->onClick.Set(this, [url = codes.listUnuseGiftCodes.front().url] { Device::OpenUrl(url); });
}

}  // namespace wk
