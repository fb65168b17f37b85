/*
 * Trades diamonds for a set of held prizes, with Offer as the one source of the price for both the
 * check and the payment.
 */
#include "events/treasure/spin_treasure_by_diamond.hpp"

#include "city/assets/user_asset_manager.hpp"

namespace wk {

Currency Offer(const SpinTreasureByDiamond& /*action*/) {
    return {CurrencyType::diamond, LuckyTreasureTable::diamondPrice};
}

Refusal Check(const SpinTreasureByDiamond& action) {
    // Comes before the price, so a player short of diamonds is not told of a shortage while prizes
    // still wait.
    if (TreasurePrizes::IsWaiting()) return Refusal::busy;
    if (const Currency price = Offer(action); !UserAssetManager::Instance->CanPay(price))
        return Refusal::Shortage(price);
    return {};
}

TreasureSpun Execute(const SpinTreasureByDiamond& action) {
    if (Check(action)) return {};
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    PlayerActions::Tell({PlayerActionKind::spinTreasure, 0});
    return DrawTreasurePrizes(PercentTypeSpinDiamond());
}

}  // namespace wk
