/*
 * Sells a spell of auto-collect at one diamond price. Execute repeats Check itself, so a refused
 * purchase neither costs nor starts anything, whatever the caller tested before.
 */
#include "city/mine/buy_auto_collect.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"

namespace wk {

using Mine = GoldFactoryDataManager;

Currency Offer(const BuyAutoCollect& /*action*/) { return {CurrencyType::diamond, Mine::buyAutoCollectDiamond}; }

Refusal Check(const BuyAutoCollect& action) {
    if (Mine::isAutoCollect) return Refusal::busy;
    const Currency price = Offer(action);
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

void Execute(const BuyAutoCollect& action) {
    // A Refusal counts as true when there is a reason to refuse; the empty one from Check lets the
    // purchase through.
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    Mine::Instance->StartAutoCollect();
    PlayerActions::Tell({PlayerActionKind::buyAutoCollect});
}

}  // namespace wk
