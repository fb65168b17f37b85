// The gold mine on the city map: a view for each factory, and the site of the next one with its price.
#pragma once

#include <array>

#include "city/mine/gold_factory_control.hpp"

namespace wk {

class GoldMineControl : public Singleton<GoldMineControl> {
public:
    static inline Event<> OnSetupDoneAllFactories;
    // The hammering has ended. The mine has owned the factory since it was paid for.
    static inline Event<> OnHasNewFactory;

    Ref<GoldFactoryControl> nextGoldFactory;  // null until the first site is placed, and once every slot is built on
    Ref<GoldFactoryControl> lastGoldFactory;  // the one set up last
    std::array<Number, 2> priceOfFactory;     // in gold, or else in diamonds

    // The view in an owned slot, or in the next one.
    GoldFactoryControl& GetFactory(int orderNumber) const;
    // Puts the site on the first free slot, unless there is one already.
    void SetNextGoldFactory();
    // Rebuilds the view of a factory that has risen a tier.
    void UpgradeFactory(FactoryEngine& factoryEngine, int factoryOrder, Action onDone);
    // Keeps the build button's notice true.
    void UpdatePrice(CurrencyType currencyType);

private:
    friend class GoldFactoryControl;

    void OnBuild() override;
    void OnCreate() override;
    void SetupGoldMine();
    GoldFactoryControl& GetFactoryObj(int tier, int order);
    void SetFactoryPrice();
    void OnFactoryBuilt();
    static void ActionOnAutoCollect(bool isOn);

    Ref<Node> listFactoryTrans;  // a child for each slot
    bool goldAfford = false;
    bool diamondAfford = false;
};

}  // namespace wk
