// One running gold factory: it turns game time into products, which wait in its container.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "city/data/gold_mine_data.hpp"
#include "engine/core/component.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

// The gold mine's manager owns it; a view keeps a Ref.
class FactoryEngine : public Object {
public:
    explicit FactoryEngine(std::shared_ptr<GoldFactoryData> factoryData) : factoryData(std::move(factoryData)) {}
    ~FactoryEngine() override { duggerCorou.Stop(); }

    Event<CurrencyType, bool> OnEarnMoney;  // a new product, and whether it is critical
    Event<const std::vector<Currency>&> OnGetMoneyFromFactory;

    const std::shared_ptr<GoldFactoryData> factoryData;

    // Worked out at the start. Whoever buys a level replaces the value and the price that it changes.
    float timeValue = 0;
    float diamondPercentValue = 0;
    int productCapacity = 0;
    Number goldValue;                                               // before buffs and critical hits
    std::array<Number, kFactoryUpgradeCount> currentUpgradedMoney;  // of the next level, before discounts

    float progressValue = 0;  // of the running cycle, from 0 to 1

    void StartOperationOfFactory();
    // Pays out the container and drops every listener.
    void StopOperationOfFactory();
    // For a factory whose game is over: it stops, and never pays again.
    void Abandon();

    // Empties the container into the player's purse.
    void GetAllProducts();
    bool IsFull() const { return factoryData->currentCapacity >= productCapacity; }
    float ContainerFill() const { return Clamp01(ToFloat(factoryData->currentCapacity) / ToFloat(productCapacity)); }
    // In percent, before buffs.
    float DiamondRate() const;

    // Makes one product of gold or of diamonds.
    void GetCurreny(CurrencyType currencyType);

private:
    Task Dugger();
    void EarnMoney(const Currency& currency, float coeffiCrit);

    TaskHandle duggerCorou;
    bool isAbandoned = false;
};

}  // namespace wk
