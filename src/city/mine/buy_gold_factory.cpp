/*
 * Sells the next free slot of the mine. Check refuses a wrong slot or too low a level before it
 * looks at the purse, and Execute pays first, then has the manager add and start the factory, and
 * hands its engine back for the view.
 */
#include "city/mine/buy_gold_factory.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

constexpr float kActionsPerBuild = 10;  // in experience

// Slots count from 0, so the number owned is also the next slot: with 3 factories that is slot 3.
// Once maxFactoryNumb are owned, no slot passes.
bool IsNextSlot(int slot) { return slot == Mine::Instance->NumberFactory() && slot < Mine::maxFactoryNumb; }

}  // namespace

Currency Offer(const BuyGoldFactory& action) {
    return {action.currency, Mine::GetMoneyFactoryPrice(action.slot, action.currency == CurrencyType::gold)};
}

int UnlockLevel(const BuyGoldFactory& action) {
    const auto& slots = PullSourceManager::commonData.factoriesStats.factoryStats;
    // The clamp keeps the index inside the table: a slot past the end gets the last slot's level.
    return slots[std::clamp(action.slot, 0, Mine::maxFactoryNumb - 1)].unlockLevel;
}

Refusal Check(const BuyGoldFactory& action) {
    if (!IsNextSlot(action.slot) || UserAssetManager::Instance->data.level < UnlockLevel(action))
        return Refusal::locked;
    const Currency price = Offer(action);
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

FactoryEngine* Execute(const BuyGoldFactory& action) {
    if (Check(action)) return nullptr;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    FactoryEngine& engine = Mine::Instance->AddAndRunFactory();
    UserAssetManager::Instance->AddExp(PullSourceManager::commonData.actionExp.Multiply(kActionsPerBuild));
    PlayerActions::Tell({PlayerActionKind::buyFactory, action.slot});
    return &engine;
}

}  // namespace wk
