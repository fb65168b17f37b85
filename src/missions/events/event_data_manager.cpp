/*
 * Refills the Noel wheel's snowflakes with time and counts progress in the five monthly missions.
 * Both work on the saved `data`, which is put in order once the world clock has its date. From
 * then on one countdown restarts itself until the stock is full, and spending from a full stock
 * starts it again. Mission progress arrives by weekly kind, goes to the slot that holds the kind,
 * and is announced once until the flags are cleared.
 */
#include "missions/events/event_data_manager.hpp"

#include "engine/math/scalar.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/number/number.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_notice.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

using Noel = EventDataManager::NoelEventStats;
using Monthly = EventDataManager::BeautyMonthlyStats;

// Rounding can leave a sliver beyond the last rate.
int Draw(std::span<const float> rates) { return std::min<int>(Master::RandomRate(rates), rates.size() - 1); }

}  // namespace

// Takes 0 to 3 only, because the fifth milestone has no entry in `rewardIds` and is drawn instead.
CardList Noel::RewardCards(int mileStone) { return CardPackage::GetTotalCardsInPackage(rewardIds[mileStone]); }
CardList Noel::LastRewardCards() { return CardPackage::GetTotalCardsInPackages(lastRewardIds); }
CardList Monthly::RewardProgress(int step) { return CardPackage::GetTotalCardsInPackage(rewardProgressIds[step]); }
CardList Monthly::RewardMission() { return CardPackage::GetTotalCardsInPackages(rewardMissionIds); }

// Kind 3, for example, gives the text key "mission content 3" with its target of 6000 as the
// argument.
TextData Monthly::Describe(int missionOrder) {
    return {"weekly mission",
            fmt::format("mission content {}", missionOrder),
            {Number(missionMileStones[missionOrder]).DisplayNumber()}};
}

void EventDataManager::OnCreate() {
    // The catch-up reads `offlineSecond`, so it waits for the clock's first date.
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] {
        RedrawUnknownMissions();
        CatchUpSnowFlakes();
    });
    OnlEventsManager::OnInitBeautyMonthlyEventDone.Set(this,
                                                       [this](bool isNew) { OnInitBeautyMonthlyEventDone(isNew); });
    GameController::OnResetLocalGame.Add(this, [this] { isMissionDoneFlag = {}; });
}

// Turns the time away into snowflakes. With 12 flakes, 60 seconds left and 300 away, the first
// flake leaves 240, the second leaves 60, and the clock starts at 180 - 60 = 120 with 14 flakes.
void EventDataManager::CatchUpSnowFlakes() {
    auto& wheel = data.noelWheelData;
    // The loop relies on these bounds, as a saved record may hold any number.
    wheel.snowFlakesPoint = std::clamp(wheel.snowFlakesPoint, 0, Noel::snowFlakePointsMax);
    wheel.spinTime = std::clamp(wheel.spinTime, 0, Noel::timeCooldownSnow);
    for (int away = WorldClockManager::offlineSecond; wheel.snowFlakesPoint < Noel::snowFlakePointsMax;) {
        if (away < wheel.spinTime) return CooldownSnowFlakes(wheel.spinTime - away);
        ++wheel.snowFlakesPoint;
        away -= wheel.spinTime;
        // After the first flake each one costs a full cooldown, so the loop ends even when the
        // saved time was zero.
        wheel.spinTime = Noel::timeCooldownSnow;
    }
    noelWheelClock.StopClock();
}

void EventDataManager::CooldownSnowFlakes(int second) {
    const auto tick = [this](int secondsLeft) {
        data.noelWheelData.spinTime = secondsLeft;
        OnNoelWheelTimeChange(secondsLeft);
    };
    noelWheelClock.StartClockDown(second, true, tick, [this] {
        // The flake is added first, so the test below sees the new count and a stock that has just
        // filled starts no further countdown.
        ChangeSnowFlakes(1);
        if (data.noelWheelData.snowFlakesPoint < Noel::snowFlakePointsMax) CooldownSnowFlakes(Noel::timeCooldownSnow);
    });
    OnNoelWheelClockChange(true);
}

void EventDataManager::SetOffCooldown() {
    noelWheelClock.StopClock();
    OnNoelWheelClockChange(false);
}

// The clock runs only below the maximum. Spending 5 of 15 leaves 10 and starts a new cooldown,
// while spending from 12 leaves the running one alone, so no waited time is lost.
void EventDataManager::ChangeSnowFlakes(int delta) {
    int& count = data.noelWheelData.snowFlakesPoint;
    const bool wasFull = count >= Noel::snowFlakePointsMax;
    count = std::clamp(count + delta, 0, Noel::snowFlakePointsMax);
    const bool isFull = count == Noel::snowFlakePointsMax;
    if (wasFull && !isFull) CooldownSnowFlakes(Noel::timeCooldownSnow);
    if (isFull && delta > 0) SetOffCooldown();
    OnChangeSnowFlakePoints();
}

// The odds go by position with `spinResult`: position 0, worth 100 points, comes up 30 times in
// 100.
int EventDataManager::RandomSpin() { return Draw(Noel::spinRates); }

CardList EventDataManager::RandomLastReward() {
    // The two lists pair by position: four packages at 24 percent and five at 0.8 make up 100.
    return CardPackage::GetTotalCardsInPackage(Noel::lastRewardIds[Draw(Noel::lastRateRewardIds)]);
}

void EventDataManager::OnInitBeautyMonthlyEventDone(bool isNewWindow) {
    if (!isNewWindow) return;
    data.SetDefaultBeautyMonthly();
    // The flags go by slot, so one left set would silence the new mission in that slot.
    isMissionDoneFlag = {};
}

// A saved or pulled slot may name a kind that this version lacks. The other slots keep their progress.
void EventDataManager::RedrawUnknownMissions() {
    auto& monthly = data.beautyMonthlyData;
    for (int slot = 0; slot < EventData::BeautyMonthlyData::kSlotCount; ++slot) {
        int& kind = monthly.currentMissionOrder[slot];
        if (kind >= 0 && kind < WeeklyMissionData::kMissionCount) continue;
        // The whole current order is excluded, so the new kind does not repeat one that another
        // slot holds.
        kind = Master::RandomRangeExcept(0, WeeklyMissionData::kMissionCount, monthly.currentMissionOrder);
        // The old count belonged to another kind of mission.
        monthly.currentMissionValue[slot] = 0;
    }
}

int EventDataManager::GetBeautyEventMissionOrder(int missionOrder) {
    const auto& kinds = Instance->data.beautyMonthlyData.currentMissionOrder;
    const auto found = std::ranges::find(kinds, missionOrder);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// The first argument picks the target and the second the progress, so they must name the same
// mission.
bool EventDataManager::CheckDoneMission(int missionOrder, int beautyMissionOrder) {
    return Instance->data.beautyMonthlyData.currentMissionValue[beautyMissionOrder] >=
           Monthly::missionMileStones[missionOrder];
}

void EventDataManager::ActionOnBeautyMonthlyEventChangeValue(int missionOrder, int valueChange) {
    auto& monthly = Instance->data.beautyMonthlyData;
    const int slot = GetBeautyEventMissionOrder(missionOrder);
    // Most kinds are in no slot, and a slot whose reward is taken stops counting.
    if (slot < 0 || monthly.isGetMissionReward[slot]) return;

    int& value = monthly.currentMissionValue[slot];
    // The sum is made in 64 bits, so a large change stops at the limits of int and does not
    // overflow.
    value = SaturateToInt(std::int64_t{value} + valueChange);
    Monthly::OnMissionChangeValue(slot);

    // With a target of 10, going from 9 to 10 announces the mission. Going on to 11 still raises
    // the change event above but stops here.
    if (!CheckDoneMission(missionOrder, slot) || Instance->isMissionDoneFlag[slot]) return;
    Instance->isMissionDoneFlag[slot] = true;
    FlashMissionComplete(Monthly::Describe(missionOrder), value, Monthly::missionMileStones[missionOrder]);
    Monthly::OnMissionDone(slot);
}

}  // namespace wk
