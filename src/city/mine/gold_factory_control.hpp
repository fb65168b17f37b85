// One slot of the mine on the map: a site for sale, a factory being hammered up, or a running one.
#pragma once

#include <array>
#include <vector>

#include "city/mine/factory_engine.hpp"
#include "engine/core/node.hpp"

namespace wk {

class AnimBuildTwControl;
class AnimFactoryAbtract;
class Button;
class ChangeTextLanguageControl;
class Click2dItem;
class Image;
class MoneyUp;
class SpriteRenderer;
class Text;

// A purchase changes the record as it is paid for. The hammering only shows it, so nothing is lost if it is cut short.
class GoldFactoryControl : public Component {
public:
    GoldFactoryControl(int tier, int slot) : orderNumberOfGoldFactory(slot), tier(tier) {}

    const int orderNumberOfGoldFactory;
    bool isActive = false;             // it shows a running factory
    Ref<FactoryEngine> factoryEngine;  // only while it does
    Ref<Node> worldSpace;              // holds the build site
    Ref<Click2dItem> buildingBtn;

    void SetupFactory(FactoryEngine& engine);
    void SetupForBuild();
    void SetupForUpgrade(FactoryEngine& lastEngine, Action onDone);
    // Takes the factory off the map once its engine has stopped. Only the picture stays.
    void RemoveFactory();
    void ShowPrice(const Number& price);

    // Offers the site, unless it has been bought.
    void OnClickBuildBtn();
    void UpdateInformationGoldFactory();

    // "Lv. 7", or that it is at its highest.
    static void ShowLevel(ChangeTextLanguageControl& label, const GoldFactoryData& factory, int kind);

private:
    void OnBuild() override;
    void BuildStatusBar();
    void BuildLevelPlate();
    void BuildBubble();
    void ArrangeProducts() const;
    void OnCreate() override;
    void OnUpdate() override { SetProgressImageValue(); }

    void BuyFactory(CurrencyType currencyType);
    void Build(FactoryEngine& engine);
    void Hammer(FactoryEngine& engine, Action onDone);
    void OnClickBuildingBtn();
    void OnClickGetProduct();

    void InitStateObj();
    void InitOrder();
    void InitCapacity();
    void ShowProducts();
    void ActiveProductText(CurrencyType currencyType, bool isShown);
    void SetupOnFactoryEarnMoney(bool isCrit);
    void SetupOnGetMoneyFromContainer(const std::vector<Currency>& currencies);
    void DisplayInformationGoldMine(bool isShown);
    void OnAutoCollectChange(bool isOn);
    void SetProgressImageValue();
    void AnimNoticeCapacity();
    void StopAnimNoticeCapacity();
    void AnimX2();
    Task AnimX2IE();

    const int tier;
    bool isForSale = false;
    int sortingOrder = 0;
    Ref<AnimBuildTwControl> site;
    Ref<SpriteRenderer> posBuilding;
    Ref<AnimFactoryAbtract> animFactory;

    Ref<Node> uICanvas;
    Ref<Node> priceFactory;
    Ref<Node> upgradeInformationPanel;
    Ref<ChangeTextLanguageControl> nameText;
    std::array<Ref<ChangeTextLanguageControl>, kFactoryUpgradeCount> levelUpgradeText;
    Ref<Node> statusBar;
    Ref<Image> capacityProgressImage;
    Ref<Image> productProgressImage;
    Ref<Node> fullImage;
    Ref<MoneyUp> moneyUp;
    Ref<Image> x2Image;
    Ref<Button> productCapacityObj;
    std::array<Ref<Node>, 2> productContainerObj;  // gold and diamonds
    Ref<Text> diamondText;

    TaskHandle animCapacityCorou;
    TaskHandle x2Corou;
};

}  // namespace wk
