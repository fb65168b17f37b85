/*
 * Prices, checks and carries out the purchase of one construction level. Check and Execute both
 * take the price from Offer, so the sum that is tested is worked out like the sum that is paid.
 * Execute repeats Check itself and changes nothing when it is refused.
 */
#include "city/buildings/buy_construction_level.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/resources/resources_data_manager.hpp"

namespace wk {

Currency Offer(const BuyConstructionLevel& action) {
    const ConstructionType construction = action.construction;
    return {action.currency,
            construction.isResHouse
                ? ResourcesDataManager::Instance->UpgradeHousePrice(action.currency, construction.houseType)
                : BuildingDataManager::Instance->UpgradePrice(action.currency, construction.buildingType)};
}

Refusal Check(const BuyConstructionLevel& action) {
    const bool isSold = action.currency == CurrencyType::potion || action.currency == CurrencyType::diamond;
    // This comes before Offer, so no price is looked up for a currency that does not buy levels.
    if (!isSold || !ConstructionManager::IsEligibleUpgrade(action.construction)) return Refusal::locked;
    const Currency price = Offer(action);
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

void Execute(const BuyConstructionLevel& action) {
    // A Refusal counts as true when there is one; the empty one from Check lets the purchase go
    // on.
    if (Check(action)) return;
    // Offer is asked again before the level goes up, so the price is looked up in the state that
    // Check saw.
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    const ConstructionType construction = action.construction;
    if (construction.isResHouse) {
        ResourcesDataManager::Instance->data.UpgradeResourceHouse(construction.houseType);
        PlayerActions::Tell({PlayerActionKind::upgradeResHouse, Index(construction.houseType)});
    } else {
        BuildingDataManager::Instance->data.UpgradeBuilding(construction.buildingType);
        PlayerActions::Tell({PlayerActionKind::upgradeBuilding, Index(construction.buildingType)});
    }
}

}  // namespace wk
