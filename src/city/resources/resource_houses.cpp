/*
 * Implements the two ways a stock runs down. Factory-fed houses count down on their own clock and
 * take each second's drain from the record, while the hospital asks ResourcesDataManager to run
 * the blood clock and merely mirrors the seconds it reports.
 */
#include "city/resources/resource_houses.hpp"

#include "city/mine/gold_mine_control.hpp"
#include "city/resources/resources_data_manager.hpp"

namespace wk {
namespace {

void SetEffect(ResourceHouseType type, bool isRun) {
    ResourcesDataManager::Instance->data.SetEffectResHouse(type, isRun);
}

}  // namespace

void FactoryFedHouse::OnCreate() {
    ResourceHouseManagerBase::OnCreate();
    // The number of factories is a factor in the drain, so the times and the countdown must be
    // redone.
    GoldMineControl::OnHasNewFactory.Add(this, [this] { SetupAndRunResource(); });
}

void FactoryFedHouse::RunResource() {
    clock.StopClock();
    // The buff outlives the city, so a house that ran dry in the player's absence still has it on.
    SetEffect(houseType, resourceTime > 0);
    if (resourceTime == 0) return;

    // A tick that still shows the starting value costs nothing. From 3 seconds, the ticks 2, 1 and
    // 0 each drain once, three in all.
    const auto onTick = [this, start = resourceTime](int secondsLeft) {
        // Set before Drain, whose event leads to IsWarning, which reads it.
        resourceTime = secondsLeft;
        if (secondsLeft < start) Drain();
        UpdateTime();
    };
    clock.StartClockDown(resourceTime, true, onTick, [this] { SetEffect(houseType, false); });
}

void FactoryFedHouse::Drain() {
    ResourcesData::SubtractResourceValue(StatsBase(), decreaseValueInt);
    OnResourceChange(false);
}

std::vector<TextData> SecurityMainMapManager::ListDes() const {
    return {{"resources", "protect descrip 0"}, {"resources", "protect descrip 1"}};
}

void HospitalMainMapManager::OnCreate() {
    ResourceHouseManagerBase::OnCreate();
    ResourcesDataManager::OnTimeUpdateBlood.Add(this, [this](int second) { OnUpdateTime(second); });
}

void HospitalMainMapManager::RunResource() { ResourcesDataManager::Instance->RunBlood(); }

// Does not touch the stock: the manager has already drained it for this tick.
void HospitalMainMapManager::OnUpdateTime(int second) {
    resourceTime = second;
    UpdateTime();
}

}  // namespace wk
