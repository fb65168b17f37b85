// A resource house on the city map: its building, the time that its stock lasts, and its warning when that runs low.
#pragma once

#include <vector>

#include "city/data/resources_data.hpp"
#include "city/data/upgrade_detail.hpp"
#include "engine/core/node.hpp"

namespace wk {

class KitButton;
class MapSprite;
class MoneyUp;

class ResourceHouseManagerBase : public Component {
public:
    // `order` tells the towers, or the barriers, apart.
    ResourceHouseManagerBase(ResourceHouseType houseType, int order = 0) : houseType(houseType), order(order) {}

    const ResourceHouseType houseType;
    Event<bool> OnResourceChange;  // whether the stock has grown
    Event<> UpdateTime;            // every second of the countdown
    Ref<MapSprite> body;

    Number maxValue;           // the capacity
    int decreaseValueInt = 0;  // drained a second
    int maxTime = 0;           // seconds that a full house lasts
    int resourceTime = 0;      // and the present stock

    // Its entry in the player's record.
    ResourceHouseData& StatsBase() const;

    // Puts it on the map. `onDone` runs only after an animation.
    void Build(bool isAnimBuild, Action onDone = {});
    void ShowInfor();
    // Takes up the stock as the record has it, and starts to drain it.
    void Setup();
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

    // Starts the countdown anew.
    virtual void RunResource() = 0;

    // After anything that changes its capacity, drain or effect. Does nothing until the house has been set up.
    void SetupAndRunResource();

    UpgradeDetail CapacityDetail() const;

private:
    void OnBuild() override;
    void SetupResourceInfor();
    void OnClickResourceHouse();

    const int order;
    bool isSetUp = false;
    Ref<Node> inforHouse;
    Ref<KitButton> warningImage;
    Ref<MoneyUp> moneyUp;
};

}  // namespace wk
