/*
 * Shows each gift's stock or price and turns a tap into a GiveBeautyGifts action. Opening the
 * dialog stores the companion's id and refreshes the rows, and the rows read that id back when
 * tapped. UpdateValue picks a row's look and its click action together from the stock, and runs
 * again whenever the manager reports a change in that gift. Both ways of giving run Check first,
 * to show a refusal to the player, and then Execute.
 */
#include "companions/gifts/beauty_gift_store_dialog.hpp"

#include "companions/collection/beauty_data_manager.hpp"
#include "companions/gifts/give_beauty_gifts.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/dialog/select_quantity_dialog.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

constexpr Vec2 kHighlightGrow{-6, -6};

Number Stock(CardBeautyGiftType id) { return BeautyDataManager::Instance->data.GetItemAmount(id); }

}  // namespace

void Dialog::OpenBeautyGiftStoreDialog(int beautyId, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    // The dialog's own setup and clean-up are joined with the caller's, so passing actions in does
    // not replace them.
    const auto setup = [beautyId] { BeautyGiftStoreDialogI->SetupDialog(beautyId); };
    const auto close = [] { BeautyGiftStoreDialogI->TurnOffAllHighLight(); };
    OpenDialog({BeautyGiftStoreDialogI, Both(setup, onSetupDialog), Both(close, onCloseDialog)});
}

void BeautyGiftStoreDialog::SetupDialog(int beautyId) {
    // Give and BuyAndUseGift take the companion from here at the time of the tap, so the rows hold
    // no id of their own.
    currentBeauty = beautyId;
    for (const auto& gift : beautyGifts) gift->UpdateValue();
}

void BeautyGiftStoreDialog::TurnOffAllHighLight() {
    for (const auto& gift : beautyGifts) gift->TurnOffHighLight();
}

void BeautyGiftStore::OnCreate() {
    icon->sprite = LoadSource::BeautyGiftSprite(Index(id));
    // Giving from the stock needs no refresh of its own: the row listens for its own gift and
    // ignores the other two.
    BeautyDataManager::OnBeautyGiftsChangeAmount.Add(this, [this](CardBeautyGiftType changed) {
        if (changed == id) UpdateValue();
    });
}

void BeautyGiftStore::UpdateValue() {
    const auto& stats = PullSourceManager::commonData.listBeautyGiftsStats;
    // Without a table row there is neither intimacy nor price to show, so the row is left as it
    // was.
    if (Index(id) >= std::ssize(stats)) return;
    intimacyText->SetText("beauty", "gift intimacy", {Number(stats[Index(id)].coeff).DisplayNumber()});
    const Number stock = Stock(id);
    amountText->SetText(stock.DisplayNumber());
    const bool isInStock = stock > 0;
    diamondIcon->SetActive(!isInStock);
    giftBtn->SetTone(isInStock ? ButtonTone::Green : ButtonTone::Gold);
    // The label starts further in when a price is shown, which leaves room for the diamond beside
    // it.
    giftBtn->label->node().placement = isInStock ? at::Fill(18, 4, 18, 16) : at::Fill(90, 4, 18, 16);
    if (isInStock)
        giftBtn->label->SetText("beauty", "gift");
    else
        giftBtn->label->SetText("general", "blank text", {GiftPrice(id).amount.DisplayNumber()});
    // The choice is captured by value and so belongs to the look just drawn. Set is used because
    // this runs on each refresh, and a tap must lead to one action.
    giftBtn->onClick.Set(this, [this, isInStock] { isInStock ? OnClickGift() : BuyAndUseGift(); });
    // The texts and the button are kept current even on a hidden row, but highlights are touched
    // only while it is on screen.
    if (!node().IsActiveInHierarchy()) return;
    NoticeEffectManager& notices = *NoticeEffectManager::Instance;
    if (isInStock)
        notices.SetHighlight2(icon->node(), kHighlightGrow, false);
    else
        notices.SetOffHighlight2(icon->node());
}

void BeautyGiftStore::TurnOffHighLight() { NoticeEffectManager::Instance->SetOffHighlight2(icon->node()); }

void BeautyGiftStore::OnClickGift() {
    PlaySound("01_ClickNext");
    const Number stock = Stock(id);
    // With 10 in stock a tap gives one; with 11 the picker opens.
    if (stock <= kMostWithoutPicker) return Give(1);
    // The picker is set up in a callback and confirmed later still, so it runs only while this row
    // lives.
    Dialog::Instance->OpenSelectQuantity(stock, WhileAlive(this, [this] {
                                             SelectQuantityDialog& picker = *Dialog::SelectQuantityDialogI;
                                             picker.SetupBuyGift();
                                             picker.confirmBtn->onClick.Set(this, [this] {
                                                 // The amount is read before the picker closes, and
                                                 // the companion's gift dialog is asked for her id
                                                 // after that, in Give.
                                                 const int amount =
                                                     Dialog::SelectQuantityDialogI->currentValue.IntValue();
                                                 Dialog::Instance->OnClickCloseDialog();
                                                 Give(amount);
                                             });
                                         }));
}

void BeautyGiftStore::Give(int amount) {
    const GiveBeautyGifts action{Dialog::BeautyGiftStoreDialogI->currentBeauty, id, amount};
    // Execute would refuse silently, so the reason is fetched and shown here.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
}

void BeautyGiftStore::BuyAndUseGift() {
    // The gift is bought and given in one action, so it never has to pass through the stock shown
    // in this row.
    const GiveBeautyGifts action{.id = Dialog::BeautyGiftStoreDialogI->currentBeauty, .gift = id, .isBought = true};
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    // Reached only when the purchase was not refused.
    MusicGlobal::Instance->PlayBuySound();
}

}  // namespace wk
