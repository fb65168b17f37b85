/*
 * Runs the production cycle of one factory. Dugger counts game time, and when a cycle is full
 * GetCurreny works out a product and EarnMoney puts it into the container kept in factoryData.
 * GetAllProducts moves the container into the purse, either on request or straight after each
 * product under auto-collect. Listeners hear of both steps through OnEarnMoney and
 * OnGetMoneyFromFactory. StartOperationOfFactory must come first, since the cycle's length, the
 * capacity and the gold value are worked out there.
 */
#include "city/mine/factory_engine.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// The product's multiplier: 1 unless the draw makes it critical.
float DrawCritical(int rate, int multiplier) { return Master::RandomRate(ToFloat(rate)) ? ToFloat(multiplier) : 1; }

}  // namespace

void FactoryEngine::StartOperationOfFactory() {
    timeValue = factoryData->GetTimeFactory(0);
    diamondPercentValue = factoryData->GetValueDiamondPercent(0);
    productCapacity = factoryData->GetProductCapacity(0);
    goldValue = factoryData->GetExploitedGoldFromBase();
    for (int kind = 0; kind < kFactoryUpgradeCount; ++kind)
        currentUpgradedMoney[kind] = factoryData->GetUpgradedGoldFromBase(kind);
    // The manager runs the task, since the engine is a plain Object and not a component. Restart
    // uses the engine's own handle, so starting again replaces the running cycle.
    GoldFactoryDataManager::Instance->Restart(duggerCorou, Dugger());
}

void FactoryEngine::StopOperationOfFactory() {
    duggerCorou.Stop();
    progressValue = 0;
    // Pays out while the listeners are still attached, so they hear of the last payment; they are
    // dropped afterwards.
    GetAllProducts();
    OnEarnMoney.Clear();
    OnGetMoneyFromFactory.Clear();
}

void FactoryEngine::Abandon() {
    // Set before the stop, because GetAllProducts tests it: the container is then neither paid out
    // nor emptied.
    isAbandoned = true;
    StopOperationOfFactory();
}

Task FactoryEngine::Dugger() {
    for (float timer = 0;; co_await NextFrame()) {
        // The buff is in percent: a total of 50 makes the timer run 1.5 times as fast, so a 6
        // second cycle takes 4.
        timer += Time::GameDelta() * (1 + BuffManager::IncreaseFactorySpeed.GetBuffTotal() / 100);
        progressValue = Clamp01(timer / timeValue);
        if (timer < timeValue) continue;
        timer = 0;
        // A full container yields nothing, but the cycle keeps turning. The continue still waits
        // for the next frame, as the await is the loop's step expression.
        if (IsFull()) continue;
        const float chance = DiamondRate() + BuffManager::IncreaseFactoryDiamondPercentage.GetBuffTotal();
        GetCurreny(Master::RandomRate(chance) ? CurrencyType::diamond : CurrencyType::gold);
    }
}

float FactoryEngine::DiamondRate() const {
    return diamondPercentValue + ToFloat(factoryData->TierStats().increaseDiamondRate);
}

void FactoryEngine::GetCurreny(CurrencyType currencyType) {
    const auto& tier = factoryData->TierStats();
    if (currencyType == CurrencyType::diamond) {
        // Base, tier and buff are added before the critical multiplier: (1 + 2 + 1) with a
        // multiplier of 3 makes 12.
        const Number amount = PullSourceManager::commonData.factoriesStats.baseDiamond + tier.increaseDiamondValue +
                              ToInt(BuffManager::IncreaseFactoryDiamondValue.GetBuffTotal());
        const float crit = DrawCritical(tier.xDiamondRate, tier.xDiamondValue);
        EarnMoney({currencyType, amount.Multiply(crit)}, crit);
    } else if (currencyType == CurrencyType::gold) {
        // This buff's total is a factor, not a percentage: 1 leaves the gold as it is.
        const Number amount = goldValue.Multiply(BuffManager::MultipleMinedGoldFactory.GetBuffTotal());
        const float crit = DrawCritical(tier.xGoldRate, tier.xGoldValue);
        EarnMoney({currencyType, amount.Multiply(crit)}, crit);
    }
}

void FactoryEngine::EarnMoney(const Currency& currency, float coeffiCrit) {
    // Capacity counts products, not their amounts, so a critical one takes a single place too.
    ++factoryData->currentCapacity;
    factoryData->productInContainer[Index(currency.type)].AddNumberSelf(currency.amount);
    OnEarnMoney(currency.type, coeffiCrit > 1);
    if (GoldFactoryDataManager::isAutoCollect) GetAllProducts();
}

void FactoryEngine::GetAllProducts() {
    // With nothing in the container there is no sound, no save and no event.
    if (isAbandoned || factoryData->currentCapacity == 0) return;
    if (LoadSceneManager::CurrentScene() == SceneName::MainMenu && !GoldFactoryDataManager::isAutoCollect)
        MusicGlobal::Instance->PlayRewardEffectSound();

    std::vector<Currency> paid;
    for (const CurrencyType type : {CurrencyType::gold, CurrencyType::diamond}) {
        // Takes the amount out of the container before it is paid, so the same product cannot be
        // paid twice.
        const Currency product{type, std::exchange(factoryData->productInContainer[Index(type)], {})};
        if (product.amount <= 0) continue;
        UserAssetManager::Instance->AddCurrenciesUser(product);
        if (type == CurrencyType::diamond)
            PlayerActions::Tell({PlayerActionKind::mineDiamonds, 0, product.amount.IntValue()});
        paid.push_back(product);
    }
    // Reset before the event, so that listeners find the container empty.
    factoryData->currentCapacity = 0;
    // Auto-collect empties a container with each product: that waits for the periodic save.
    if (!GoldFactoryDataManager::isAutoCollect) LocalDataManager::SaveSoon();
    OnGetMoneyFromFactory(paid);
}

}  // namespace wk
