/*
 * Prices, checks and carries out the raising of a factory by one tier. Check asks Offer for the
 * prices, and Execute runs Check again before it touches anything, so a refused action changes
 * nothing.
 */
#include "city/mine/raise_factory_tier.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

}  // namespace

std::array<Currency, 3> Offer(const RaiseFactoryTier& action) {
    const FactoryEngine* engine = Mine::Instance->EngineAt(action.slot);
    if (!engine) return {};
    const auto& [gold, potion, diamond] = engine->factoryData->TierStats().moneyUpgrade;
    return {{{CurrencyType::gold, gold}, {CurrencyType::potion, potion}, {CurrencyType::diamond, diamond}}};
}

Refusal Check(const RaiseFactoryTier& action) {
    const FactoryEngine* engine = Mine::Instance->EngineAt(action.slot);
    if (!engine) return Refusal::locked;
    // Tested before the levels, so a factory at the top tier is reported as maxed whatever its
    // levels are.
    if (engine->factoryData->tier >= Mine::factoryTierMax) return Refusal::maxed;
    if (!Mine::Instance->IsUpgradeAble(action.slot)) return Refusal::locked;
    for (const Currency& price : Offer(action))
        if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

void Execute(const RaiseFactoryTier& action) {
    if (Check(action)) return;
    FactoryEngine& engine = *Mine::Instance->EngineAt(action.slot);
    // Copied before the tier goes up, so the action told carries the tier that was left: a rise
    // from 2 to 3 tells 2.
    const int tier = engine.factoryData->tier;
    // Has to come before UpgradeTier, because Offer reads the price from the factory's present
    // tier.
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    engine.StopOperationOfFactory();
    Mine::Instance->UpgradeTier(engine);
    PlayerActions::Tell({PlayerActionKind::upgradeFactoryTier, tier});
}

}  // namespace wk
