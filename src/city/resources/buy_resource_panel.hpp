// The bottom sheet's content for a resource house: how full it is, and a slider that chooses how much to buy.
#pragma once

#include <array>
#include <vector>

#include "city/resources/resource_house_manager_base.hpp"
#include "foundation/number/currency.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class RigPlayer;
class Slider;

class BuyResourcePanel : public Singleton<BuyResourcePanel> {
public:
    Ref<Node> buyResourcePanel;
    Ref<Slider> resAmountSelectionSlider;
    Ref<KitButton> buyBtn;

    // The sheet must be open already.
    void OpenBuyResourcesPanel(ResourceHouseManagerBase& house);

private:
    static constexpr float kSliderSteps = 20;

    void OnBuild() override;
    void BuildGauge(Node& paper);
    void BuildSelection(Node& paper);
    void OnCreate() override;

    void UpdateBeauties(ResourceHouseType houseType);
    Task RunListDesIE(std::vector<TextData> listDes);
    void UpdateTimeProgress();
    void UpdatePrice();
    void UpdateBtnColor(CurrencyType type);
    void OnClickBuyBtn();
    void OnExit();

    Ref<RigPlayer> beauty;
    Ref<ChangeTextLanguageControl> descriptionText;
    Ref<ChangeTextLanguageControl> timeText;
    Ref<Image> progressImage;
    Ref<Image> nextValueImage;  // the fill after the purchase
    Ref<Image> icon;
    Ref<Text> progressText;
    Ref<Text> addedText;
    std::array<Ref<KitButton>, 2> modifiedResAmountBtn;  // less, more

    Ref<ResourceHouseManagerBase> resourceHouse;
    Number currentSelectedResource;
    Number currentPrice;
    TaskHandle descriptions;
};

}  // namespace wk
