/*
 * Prices, checks and carries out a purchase of resources for one house. Offer turns the amount
 * into gold, Check compares that with what the player owns, and Execute pays only if Check finds
 * no refusal. The action holds a plain pointer, so the house must outlive the call.
 */
#include "city/resources/buy_resource.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/resources/resource_house_manager_base.hpp"
#include "city/resources/resources_data_manager.hpp"

namespace wk {

Currency Offer(const BuyResource& action) {
    if (!action.house) return {};
    const ResourceType type = ResourceOf(action.house->houseType);
    return {CurrencyType::gold, ResourcesDataManager::ResourcePrice(action.amount.IntValue(), type)};
}

Refusal Check(const BuyResource& action) {
    if (!action.house) return Refusal::locked;
    const Currency price = Offer(action);
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

void Execute(const BuyResource& action) {
    // On a refusal nothing is paid, bought or told, and the caller gets no sign of it. Past this
    // line the house is not null.
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    ResourceHouseManagerBase& house = *action.house;
    house.BuyResource(action.amount);
    PlayerActions::Tell(
        {PlayerActionKind::buyResource, Index(house.houseType), action.amount.IntValue(), action.amount});
}

}  // namespace wk
