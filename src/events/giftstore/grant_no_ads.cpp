/*
 * Grants the no-ads offer once: the isNoAds flag is both what the grant sets and what refuses a
 * second one.
 */
#include "events/giftstore/grant_no_ads.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {

Refusal Check(const GrantNoAds& /*action*/) {
    if (UserAssetManager::Instance->data.isNoAds) return Refusal::maxed;
    return {};
}

HeldMoney::Id Execute(const GrantNoAds& action) {
    if (Check(action)) return {};
    // Set before the save, so that the save finds it. Without a FirebaseManager the grant still
    // goes on.
    UserAssetManager::Instance->data.isNoAds = true;
    if (FirebaseManager::Instance) FirebaseManager::Instance->SaveDataImmediately();
    const HeldMoney::Id hold = MoneyEffect::Instance->CreditAndHold({CurrencyType::potion, Number(kNoAdsPotions)});
    PlayerActions::Tell({PlayerActionKind::grantNoAds});
    return hold;
}

}  // namespace wk
