#include "events/packs/gift_package_ui.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "city/data/vip_point_stats.hpp"
#include "events/offers/offer_messages.hpp"
#include "events/packs/gift_package_manager.hpp"
#include "events/packs/grant_gift_pack.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/util/master.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/data/card_package.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

using Packs = GiftPackageManager;

void ViewTechCards() {
    Dialog::Instance->OpenCardPackageView(
        CardPackage::GetTotalCardsInPackage(Packs::kTechCardPackage),
        {TextData{"benefit reward", "benefit reward title"}, TextData{"benefit reward", "benefit reward content"}});
}

}  // namespace

void GiftPackageUI::OnCreate() {
    Packs::OnStartGiftPack.Add(this, [this](int order) { OnStartPack(order); });
    Packs::OnGiftPackChangeTime.Add(this, [this](int order, int time) { OnPackChangeTime(order, time); });
    Packs::OnGiftPackDone.Add(this, [this](int order) { OnEndPack(order); });
    for (int order = 0; order < Packs::kPacks; ++order)
        packageBtn[order]->onClick.Add(this, [this, order] { QueueBanner(order); });
    closeBtn->onClick.Add(this, [this] { OnClickClose(); });
    viewTechCardsPackBtn->onClick.Add(this, ViewTechCards);
    giftPanel->SetActive(false);
}

// The packs ran on in other scenes: every running one shows its icon, and one that has not popped up yet does so now.
void GiftPackageUI::OnStart() {
    for (int order = 0; order < Packs::kPacks; ++order) {
        if (!Packs::Instance->IsRunning(order)) {
            OnEndPack(order);
            continue;
        }
        OnPackChangeTime(order, PlayerPrefsManager::GetGiftPackTime(order));
        OnStartPack(order);
    }
}

void GiftPackageUI::OnStartPack(int packOrder) {
    packageBox[packOrder]->SetActive(true);
    // A banner is queued only when it is to pop up; a stale entry would open the wrong one from an icon.
    if (!std::exchange(Packs::ableShowDialog[packOrder], false)) return;
    if (std::ranges::count(listShowBanner, packOrder) > 0) return;
    listShowBanner.push_back(packOrder);
    ShowBanner();
}

void GiftPackageUI::OnPackChangeTime(int packOrder, int time) {
    packageTimeText[packOrder]->SetText(Master::ConvertSecond(time));
    if (currentBanner == packOrder) bannerTimeText->SetInserts({packageTimeText[packOrder]->GetText()});
}

void GiftPackageUI::OnEndPack(int packOrder) { packageBox[packOrder]->SetActive(false); }

void GiftPackageUI::QueueBanner(int packOrder) {
    if (std::ranges::count(listShowBanner, packOrder) == 0) listShowBanner.push_back(packOrder);
    ShowBanner();
}

void GiftPackageUI::ShowBanner() {
    if (giftPanel->IsActive() || listShowBanner.empty()) return;
    currentBanner = listShowBanner.front();
    giftPanel->SetActive(true);
    for (int order = 0; order < Packs::kPacks; ++order) giftBanners[order]->SetActive(order == currentBanner);
    bannerTimeText->SetInserts({packageTimeText[currentBanner]->GetText()});
    grantBtn->onClick.Set(this, [this, order = currentBanner] { GrantGiftPack(order); });
    if (currentBanner == Packs::kTechCardPack)
        NoticeEffectManager::Instance->SetFingerPointerCV(viewTechCardsPackBtn->node(), {});
}

void GiftPackageUI::OnClickClose() {
    if (listShowBanner.empty()) return;
    if (listShowBanner.front() == Packs::kTechCardPack)
        NoticeEffectManager::Instance->SetOffFingerPointerCV(viewTechCardsPackBtn->node());
    listShowBanner.pop_front();
    giftPanel->SetActive(false);
    currentBanner = -1;
    ShowBanner();
}

// The pack is the player's once the message is closed, however that happens.
void GiftPackageUI::GrantGiftPack(int order) {
    const wk::GrantGiftPack action{order};
    if (Check(action)) return;
    // A pack is granted once: its entries further back would offer it again.
    std::erase(listShowBanner, order);
    listShowBanner.push_front(order);  // the banner on screen, which closing drops
    OnClickClose();
    const auto grant = [action] {
        Execute(action);
        GetCardPanel::OnGetDone = [order = action.order] {
            UserAssetManager::Instance->ShowAndAddVipPoint(vip_item::kGiftPacks[order]);
        };
    };
    OpenGrantedItem({"gift pack", "granted " + std::to_string(order)}, grant);
}

}  // namespace wk
