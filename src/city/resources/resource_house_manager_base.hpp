// A resource house on the city map: its building, the time that its stock lasts, and its warning when that runs low.
#pragma once

#include <vector>

#include "city/data/construction_type.hpp"
#include "city/data/upgrade_detail.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Click2dItem;
class KitButton;
class MoneyUp;

class ResourceHouseManagerBase : public Component {
public:
    // `order` tells the towers, or the barriers, apart.
    ResourceHouseManagerBase(ResourceHouseType houseType, int order = 0) : houseType(houseType), order(order) {}

    const ResourceHouseType houseType;
    Event<bool> OnResourceChange;  // whether the stock has grown
    Event<> UpdateTime;            // every second of the countdown
    Ref<Click2dItem> body;

    Number maxValue;           // the capacity
    int decreaseValueInt = 0;  // drained a second
    int maxTime = 0;           // seconds that a full house lasts
    int resourceTime = 0;      // and the present stock

    // Its entry in the player's record.
    ResourceHouseData& StatsBase() const;

    // `onDone` runs only after an animation.
    void Build(bool isAnimBuild, Action onDone = {});
    // Takes up the stock as the record has it, and starts to drain it.
    virtual void Setup() = 0;
    void BuyResource(const Number& amount);

    // A tenth of the full time is left, or less.
    bool IsWarning() const;
    // Only a gain hides the warning, and only a loss shows it.
    void UpdateWarning(bool isIncreaseRes);

    // What the house does, and what it consumes.
    virtual std::vector<TextData> ListDes() const;
    virtual std::vector<UpgradeDetail> UpgradedDetail() const;

protected:
    void OnCreate() override;

    virtual void ActionOnUpgradeHouse() = 0;
    // Starts the countdown anew.
    virtual void RunResource() = 0;

    bool IsSetUp() const { return isSetUp; }
    void Measure();
    UpgradeDetail CapacityDetail() const;

private:
    void OnBuild() override;
    void ShowInfor();
    void UpdateInforHouse(ConstructionType construction);
    void OnClickResourceHouse();

    const int order;
    bool isSetUp = false;
    Ref<Node> canvas;
    Ref<Node> inforHouse;
    Ref<KitButton> warningImage;
    Ref<MoneyUp> moneyUp;
};

}  // namespace wk
