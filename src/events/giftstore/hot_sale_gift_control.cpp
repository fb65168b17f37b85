/*
 * Shows either the no-ads offer or its sold-out note, and runs the grant when the button is
 * pressed. The isNoAds flag picks which one shows.
 */
#include "events/giftstore/hot_sale_gift_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/data/vip_point_stats.hpp"
#include "events/giftstore/grant_no_ads.hpp"
#include "events/offers/offer_messages.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

constexpr int kPotionIcons = 15;

}  // namespace

void HotSaleGiftControl::OnStart() {
    grantBtn->onClick.Set(this, [this] { GrantNoAds(); });
    ShowOffers();
}

void HotSaleGiftControl::ShowOffers() {
    const bool isNoAds = UserAssetManager::Instance->data.isNoAds;
    noAdsBanner->SetActive(!isNoAds);
    soldOutNote->SetActive(isNoAds);
}

void HotSaleGiftControl::GrantNoAds() {
    // The qualifier is needed, because inside this class the plain name means the method.
    const wk::GrantNoAds action;
    if (const Refusal refusal = Check(action)) {
        ShowOffers();
        return ShowRefusal(refusal);
    }
    const HeldMoney::Id potions = Execute(action);
    // Runs when the granted dialog closes, not now: only then is the button's position read as the
    // start of the potions' flight, and the banner swapped for the note.
    const Action flight = WhileAlive(this, [this, potions] {
        const Vec2 from = Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->node().WorldPosition();
        MoneyEffect::Instance->PlayHeldMoneyEffect(potions, from, kPotionIcons);
        ShowOffers();
    });
    const auto onClosed = [flight] {
        // The flight comes first, then the VIP points, which do not depend on this component.
        Call(flight);
        UserAssetManager::Instance->ShowAndAddVipPoint(vip_item::kNoAds);
    };
    OpenGrantedItem({"gift store", "granted"}, onClosed);
}

}  // namespace wk
