/*
 * Gives gifts to an owned companion, either from the stock or by buying one with diamonds. Check
 * tests only what the chosen way needs: the price for a bought gift, the amount in stock
 * otherwise. Execute repeats it before it takes anything.
 */
#include "companions/gifts/give_beauty_gifts.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

Currency GiftPrice(CardBeautyGiftType gift) {
    return {CurrencyType::diamond, PullSourceManager::commonData.listBeautyGiftsStats[Index(gift)].diamondPrice};
}

Refusal Check(const GiveBeautyGifts& action) {
    const BeautiesData& data = BeautyDataManager::Instance->data;
    // An amount below 1 is refused for both ways, so a count of 0 or less never reaches the stock.
    if (!data.GetBeauty(action.id) || action.amount < 1) return Refusal::locked;
    if (action.isBought) {
        if (!UserAssetManager::Instance->CanPay(GiftPrice(action.gift)))
            return Refusal::Shortage(GiftPrice(action.gift));
        return {};
    }
    if (data.GetItemAmount(action.gift) < action.amount) return Refusal::locked;
    return {};
}

// Either way the manager tells what was given.
void Execute(const GiveBeautyGifts& action) {
    if (Check(action)) return;
    BeautyDataManager& manager = *BeautyDataManager::Instance;
    // Check has found her, so the pointer is not null here.
    BeautyData& beauty = *manager.data.GetBeauty(action.id);
    if (!action.isBought) return manager.UseBeautyGiftInStore(beauty, action.gift, action.amount);
    UserAssetManager::Instance->SubtractCurrenciesUser(GiftPrice(action.gift), false, false);
    // A purchase pays the price of one gift and gives one, whatever amount the action carries.
    manager.UseBeautyGift(beauty, action.gift, 1);
}

}  // namespace wk
