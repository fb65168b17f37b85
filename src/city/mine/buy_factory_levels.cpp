/*
 * Prices and sells levels of one factory property. Offer is the single source of both the number
 * of levels and the price: Check tests it against the purse, and Execute charges it and passes the
 * same number on to the upgrade, the experience and the milestones.
 */
#include "city/mine/buy_factory_levels.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

FactoryEngine* EngineAt(int slot) { return Mine::Instance->EngineAt(slot); }

}  // namespace

FactoryLevelsOffer Offer(const BuyFactoryLevels& action) {
    const FactoryEngine* engine = EngineAt(action.slot);
    if (!engine) return {};
    const GoldFactoryData& factory = *engine->factoryData;
    // Asked for 10 with 4 left gives 4; asked for -1 gives 0. The inner max keeps the upper bound
    // from dropping below 0, which std::clamp does not allow.
    const int levels = std::clamp(Mine::UpgradeTimeToMax(factory, action.row), 0, std::max(action.levels, 0));
    const Number total = factory.GetTotalUpgradedGold(engine->currentUpgradedMoney[action.row], levels);
    // The buff is in percent: a total of 20 becomes 0.2, and a price of 500 falls to 400.
    const float discount = BuffManager::DecreaseFactoryUpgradeMoney.GetBuffTotal() / 100;
    return {levels, total.Subtract(total.Multiply(discount))};
}

Refusal Check(const BuyFactoryLevels& action) {
    if (!EngineAt(action.slot)) return Refusal::locked;
    const FactoryLevelsOffer offer = Offer(action);
    if (offer.levels == 0) return Refusal::maxed;
    const Currency price{CurrencyType::gold, offer.price};
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

FactoryLevelsBought Execute(const BuyFactoryLevels& action) {
    if (Check(action)) return {};
    FactoryEngine& engine = *EngineAt(action.slot);
    // Taken before the upgrade, which changes the levels left and the next price that Offer works
    // from.
    const FactoryLevelsOffer offer = Offer(action);
    UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::gold, offer.price}, false, false);

    UserAssetManager::Instance->AddExp(PullSourceManager::commonData.actionExp.Multiply(ToFloat(offer.levels)));

    // Must be read before UpgradeFactoryIndex raises the levels, as the milestones are paid by the
    // difference.
    const int levelsBefore = Mine::LevelsOf(*engine.factoryData);
    Mine::Instance->UpgradeFactoryIndex(engine, action.row, offer.levels);
    PlayerActions::Tell({PlayerActionKind::upgradeFactoryLevels, action.row, offer.levels});
    // The milestones follow the levels, and are counted after them.
    const int diamonds =
        Mine::MilestonesAt(levelsBefore + offer.levels).diamonds - Mine::MilestonesAt(levelsBefore).diamonds;
    if (diamonds > 0) {
        UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::diamond, diamonds});
        PlayerActions::Tell({PlayerActionKind::mineDiamonds, 0, diamonds});
    }
    return {offer.levels, diamonds};
}

}  // namespace wk
