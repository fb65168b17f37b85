/*
 * Prices, checks and carries out the purchase of a potion pack. Execute goes through Check first,
 * and both take the price from Offer, so the sum tested is worked out the same way as the sum
 * paid.
 */
#include "events/offers/buy_potion_pack.hpp"

#include "city/assets/user_asset_manager.hpp"

namespace wk {

PotionPackOffer Offer(const BuyPotionPack& action) {
    PotionPackOffer offer{.fullPrice = PotionPackTable::Price(action.order),
                          .potions = PotionPackTable::Potions(action.order),
                          .isDiscount = IsPotionDiscount()};
    // In a potion event pack 0 costs 100 x 0.5 = 50 diamonds.
    offer.price = offer.isDiscount ? offer.fullPrice.Multiply(PotionPackTable::discount) : offer.fullPrice;
    return offer;
}

Refusal Check(const BuyPotionPack& action) {
    // This comes first because an order outside the table has an empty price, which says nothing
    // about what the player can afford.
    if (!PotionPackTable::IsPack(action.order)) return Refusal::locked;
    const Currency price{CurrencyType::diamond, Offer(action).price};
    return UserAssetManager::Instance->CanPay(price) ? Refusal{} : Refusal::Shortage(price);
}

Number Execute(const BuyPotionPack& action) {
    if (Check(action)) return {};
    const PotionPackOffer offer = Offer(action);
    UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::diamond, offer.price}, false, false);
    UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::potion, offer.potions});
    PlayerActions::Tell(
        {.kind = PlayerActionKind::buyPotionPack, .detail = action.order, .amount = 1, .units = offer.potions});
    return offer.potions;
}

}  // namespace wk
