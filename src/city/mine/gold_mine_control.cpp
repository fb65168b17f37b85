/*
 * Fills the map's slots with views, one for each running engine, and places the next site for sale
 * behind them. Slots are filled in order, so the number of owned factories is also the index of
 * the first free slot. When a site has been built, OnFactoryBuilt releases it and
 * SetNextGoldFactory puts up the next one, until the mine is full. Changes in the purse are passed
 * on to the build button for as long as a site stands.
 */
#include "city/mine/gold_mine_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/mine/buy_gold_factory.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/main_menu_control.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

}  // namespace

void GoldMineControl::OnBuild() {
    // The children are made in slot order, because GetFactoryObj and GetFactory find a slot by its
    // child index.
    listFactoryTrans = node().AddChild("factories");
    for (const Vec2 place : CityMap::FactorySlots())
        listFactoryTrans->AddChild("slot" + std::to_string(listFactoryTrans->ChildCount()), {.position = place});
}

void GoldMineControl::OnCreate() {
    MainMenuControl::SetUpAllBuilding.Add(this, [this] { SetupGoldMine(); });
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType type) { UpdatePrice(type); });
    Mine::OnAutoCollect.Add(this, ActionOnAutoCollect);
}

void GoldMineControl::SetupGoldMine() {
    // OnAutoCollect tells only of changes, so the display is given the present state here.
    GoldMineUpgradeDisplay::Instance->SetUIAutoCollect(Mine::isAutoCollect);
    for (int slot = 0; const auto& engine : Mine::Instance->listFactories)
        GetFactoryObj(engine->factoryData->tier, slot++).SetupFactory(*engine);
    // The story places the very first site.
    if (TutorialDataManager::Instance->CheckTut("Build_First_Factory")) SetNextGoldFactory();
    OnSetupDoneAllFactories();
}

// A slot holds one view at most: whatever stood there is destroyed first, and references to the
// old view must not be used after this call.
GoldFactoryControl& GoldMineControl::GetFactoryObj(int tier, int order) {
    Node& place = listFactoryTrans->Child(order);
    place.DestroyChildren();
    return place.AddChild("factory" + std::to_string(order)).Add<GoldFactoryControl>(tier, order);
}

GoldFactoryControl& GoldMineControl::GetFactory(int orderNumber) const {
    auto* view = listFactoryTrans->Child(orderNumber).GetInChildren<GoldFactoryControl>();
    Require(view != nullptr, "nothing stands in that slot of the mine");
    return *view;
}

void GoldMineControl::SetNextGoldFactory() {
    if (nextGoldFactory || Mine::IsMaxFactory()) return;
    const int slot = Mine::Instance->NumberFactory();
    nextGoldFactory = GetFactoryObj(0, slot);
    nextGoldFactory->SetupForBuild();
    // The prices are stored in the order gold, diamond and read back through Index(currencyType).
    // They must be set before SetFactoryPrice and UpdatePrice use them.
    priceOfFactory = {Offer(BuyGoldFactory{slot, CurrencyType::gold}).amount,
                      Offer(BuyGoldFactory{slot, CurrencyType::diamond}).amount};
    SetFactoryPrice();
    UpdatePrice(CurrencyType::gold);
    UpdatePrice(CurrencyType::diamond);
}

void GoldMineControl::SetFactoryPrice() {
    const Number& price = priceOfFactory[Index(CurrencyType::gold)];
    nextGoldFactory->ShowPrice(price);
    UIMainMenuControl::Instance->SetBuildFactoryPrice(price);
}

void GoldMineControl::UpdatePrice(CurrencyType currencyType) {
    // Other currencies stop here, since the price array has room for gold and diamonds only.
    if (!nextGoldFactory || (currencyType != CurrencyType::gold && currencyType != CurrencyType::diamond)) return;
    // Each event names one currency, so the answer for the other is remembered; the button counts
    // as affordable if either is enough.
    bool& afford = currencyType == CurrencyType::gold ? goldAfford : diamondAfford;
    afford = UserAssetManager::Instance->CanPay({currencyType, priceOfFactory[Index(currencyType)]});
    UIMainMenuControl::Instance->SetBuildFactoryAffordable(goldAfford || diamondAfford);
}

void GoldMineControl::OnFactoryBuilt() {
    // SetNextGoldFactory returns at once while a site is set, so the finished one has to be
    // released first.
    nextGoldFactory = nullptr;
    SetNextGoldFactory();
    OnHasNewFactory();
    NoticeText::Instance->ShowCompleteConstruct();
}

void GoldMineControl::UpgradeFactory(FactoryEngine& factoryEngine, int factoryOrder, Action onDone) {
    // A view's tier is fixed when it is constructed, so a risen factory gets a new view, made from
    // the tier now in its record.
    GetFactoryObj(factoryEngine.factoryData->tier, factoryOrder).SetupForUpgrade(factoryEngine, std::move(onDone));
}

void GoldMineControl::ActionOnAutoCollect(bool isOn) {
    if (!isOn) NoticeText::Instance->ShowFlashText("gold mine upgrade", "auto collect off");
}

}  // namespace wk
