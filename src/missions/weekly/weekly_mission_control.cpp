#include "missions/weekly/weekly_mission_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/progress/mission_notice.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr int kSaturday = 6;

WeeklyMissionData& Data() { return MissionDataManager::Instance->weeklyData; }

}  // namespace

void WeeklyMissionControl::OnCreate() {
    GameController::OnResetLocalGame.Add(this, [this] { isWeeklyMissionDoneFlag = {}; });
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { InitWeeklyMissionSystem(); });
    // The countdown stood still while the game was away.
    GameController::OnBackToTheGame.Add(this, [this] {
        if (resetClock.IsRunning()) StartRunReset();
    });
}

int WeeklyMissionControl::MileStone(int missionOrder) {
    return PullSourceManager::commonData.weeklyMissionStats[missionOrder].milestones;
}

TextData WeeklyMissionControl::Describe(int missionOrder) {
    return {
        "weekly mission", "mission content " + std::to_string(missionOrder), {std::to_string(MileStone(missionOrder))}};
}

bool WeeklyMissionControl::CheckDoneWeeklyMission(int missionOrder) {
    return Data().missionProcess[missionOrder] >= MileStone(missionOrder);
}

void WeeklyMissionControl::BuyResourceWeekly(ResourceType type, int amount) {
    const int order = kBuyFood + Index(type);
    if (order >= kBuyFood && order <= kBuyIron) ActionOnChangeWeeklyMissionValue(order, amount);
}

void WeeklyMissionControl::UpgradeArmiesWeekly(bool isSoldier, int levels) {
    ActionOnChangeWeeklyMissionValue(isSoldier ? kUpgradeSoldier : kUpgradeTank, levels);
}

void WeeklyMissionControl::ActionOnChangeWeeklyMissionValue(int missionOrder, int valueChange) {
    if (!Instance) return;  // the economy also runs without the mission screens
    EventDataManager::ActionOnBeautyMonthlyEventChangeValue(missionOrder, valueChange);
    if (Data().isGetReward[missionOrder]) return;

    int& progress = Data().missionProcess[missionOrder];
    progress = SaturateToInt(std::int64_t{progress} + valueChange);
    OnWeeklyMissionChangeValue(missionOrder);

    bool& isAnnounced = Instance->isWeeklyMissionDoneFlag[missionOrder];
    if (isAnnounced || !CheckDoneWeeklyMission(missionOrder)) return;
    isAnnounced = true;
    FlashMissionComplete(Describe(missionOrder), progress, MileStone(missionOrder));
    OnWeeklyMissionDone(missionOrder);
    GAManager::TrackDoneWeeklyMission(missionOrder);
}

void WeeklyMissionControl::InitWeeklyMissionSystem() {
    // By the last save, not the last start-up: a week that turned during play has had its reset.
    if (WorldClockManager::dayOfWeek < WorldClockManager::offlineDay)
        ResetNewWeek();
    else
        TakeUpWeek();
    InitWeeklyMissionTime();
}

void WeeklyMissionControl::ResetNewWeek() {
    Data().ResetNewWeek();
    TakeUpWeek();
}

void WeeklyMissionControl::TakeUpWeek() {
    // With no soldier left to train, the mission is given away.
    if (BattleDataManager::IsAllSoldierMaxLevel()) Data().missionProcess[kUpgradeSoldier] = MileStone(kUpgradeSoldier);
    for (int order = 0; order < WeeklyMissionData::kMissionCount; ++order)
        isWeeklyMissionDoneFlag[order] = CheckDoneWeeklyMission(order);
}

void WeeklyMissionControl::InitWeeklyMissionTime() {
    weekEnd = Date::ConvertToDateTime(WorldClockManager::GetDateInWeek(kSaturday)) +
              std::chrono::seconds(WorldClockManager::kSecondsPerDay - 1);
    // After a second sign-in the server's last answer may lie in a week that this player has left behind.
    const DateTime lastSave = Date::ConvertToDateTime(WorldClockManager::Instance->data.lastTimeOfLastDay);
    if (weekEnd < lastSave && lastSave <= WorldClockManager::GetCurrentDateTime()) weekEnd += std::chrono::weeks(1);
    StartRunReset();
}

// An end that has passed already resets at once, and only once however many weeks ago it was.
void WeeklyMissionControl::StartRunReset() {
    const auto secondsLeft = (weekEnd - WorldClockManager::GetCurrentDateTime()).count();
    resetClock.StartClockDown(std::max(SaturateToInt(secondsLeft), 0), true, {}, [this] {
        ResetNewWeek();
        do weekEnd += std::chrono::weeks(1);
        while (weekEnd < WorldClockManager::GetCurrentDateTime());
        StartRunReset();
    });
}

}  // namespace wk
