// The daily tasks: one at a time against the clock, twenty a day, with a chest for every five.
#pragma once

#include "city/data/resources_data.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/time/clock_manager.hpp"
#include "foundation/util/random_no_repeat.hpp"
#include "missions/data/daily_mission_data.hpp"

namespace wk {

class DailyMissionObjs;

// A task runs until it is done or its time is up. A done one waits for its claim without a limit.
class DailyMissionControl : public Singleton<DailyMissionControl> {
public:
    static constexpr int unlockChapter = 6;
    static constexpr int timeResetDailyMission = 300;  // seconds a task
    static constexpr int totalDailyMissionPerDay = 20;

    // The only level whose battle counts for a `killZombie` task, from 0.
    static inline int zombieLevelDailyMission = 0;

    // What the player has done. It counts only while a task of that kind is running.
    static void ChangeDailyMissionValue(DailyMissionName missionName, int value);
    static void CountAction(const PlayerAction& action);
    static DailyMissionName BuyTaskOf(ResourceType type);

    static bool IsDailyMissionUnlock();
    static bool IsDoneAllDailyMission();
    static int GetDiffcultLevel();
    // A claim pays what is shown, and gold is worth more as the mine grows: call it before the tab is seen.
    static void UpdateReward();

private:
    void OnCreate() override;

    static DailyMissionData& Data();
    static DailyMissionObjs& View();

    void OnRecordReady();
    void StartDailyMissionSystem();
    void StopDailyMissionSystem();
    void ResetWhenNextDay();
    void SetForNewMission();
    DailyMissionName RandomDailyMissionType();
    void StartDailyMission(bool isNewMission);
    void CompleteMission();
    static void RecordAsDone();
    void ShowTask() const;

    void InitRewards();
    void SetupFridayEvent();
    void UpdateNotesAndChests() const;
    void OnClickAdsBtn();
    void OnClickClaimBtn(int xReward);
    void OnClickChest(int chest);
    void OpenChest(int chest);

    ClockManager dailyMissionClock{*this};
    RandomNoRepeat<DailyMissionName> dailyMissionRandom;
    bool isSystemStarted = false;
    bool isDailyMissionDone = false;
    int currentDailyMissionMileStones = 0;
};

}  // namespace wk
