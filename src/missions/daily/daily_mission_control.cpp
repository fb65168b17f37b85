/*
 * Runs the daily tasks on top of the record in MissionDataManager, which holds the kind, progress,
 * seconds left and number passed. The target, the zombie level and the done flag are worked out
 * from that record when a task starts. Player actions enter through CountAction, pass to
 * ChangeDailyMissionValue and end in CompleteMission once the target is reached; a claim or an
 * expired clock leads to StartDailyMission(true). A running clock marks an open task: while it
 * stands still, progress and completion are ignored. OnRecordReady has to replace an unusable kind
 * before a task is shown.
 */
#include "missions/daily/daily_mission_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/daily/daily_task.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/daily_mission_objs.hpp"
#include "missions/views/mission_dialog.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

using enum DailyMissionName;

// Both limits are inclusive counts of passed tasks: 0 to 10 give level 0, 11 to 15 level 1, and 16
// or more level 2. The eleventh task of the day is therefore still an easy one.
constexpr int kLastEasyTask = 10;
constexpr int kLastMediumTask = 15;
constexpr int kZombieLevelsAbovePlayer = 3;

bool IsInCity() { return LoadSceneManager::CurrentScene() == SceneName::MainMenu; }

}  // namespace

void DailyMissionControl::OnCreate() {
    PlayerActions::OnPlayerAction.Add(this, CountAction);
    const auto& kinds = kEnumValues<DailyMissionName>;
    dailyMissionRandom = RandomNoRepeat<DailyMissionName>({kinds.begin(), kinds.end()});
    GameController::OnResetLocalGame.Add(this, [this] { StopDailyMissionSystem(); });
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { OnRecordReady(); });
    WorldClockManager::OnEndDay.Add(this, [this] { ResetWhenNextDay(); });
    // Runs at each entry to the city; StartDailyMissionSystem ignores the call when the tasks
    // already run.
    MainMenuControl::OnInitScene.Add(this, [this] {
        SetupFridayEvent();
        StartDailyMissionSystem();
    });
    // Finishing a chapter can be what unlocks the tasks, so the start is tried again here.
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int) { StartDailyMissionSystem(); });
    // Every new factory raises the diamond task's target.
    GoldFactoryDataManager::OnGoldMineCoeffChange.Add(this, [this] {
        if (isDailyMissionDone && IsInCity()) RecordAsDone();
    });
    WorldClockManager::OnDayClockChangeTime.Add(
        this, [](int secondsLeft) { View().timeResetText->SetCountdown("general", "reset time", secondsLeft); });
    View().goBtn->onClick.Add(this, [] {
        Dialog::Instance->CloseAllCurrentDialogs();
        daily_task::DoGuideMission(Data().Kind(), zombieLevelDailyMission);
    });
    InitRewards();
}

DailyMissionData& DailyMissionControl::Data() { return MissionDataManager::Instance->dailyData; }
DailyMissionObjs& DailyMissionControl::View() { return *Dialog::MissionDialogI->dailyMissionObjs; }

bool DailyMissionControl::IsDailyMissionUnlock() {
    return MissionDataManager::Instance->mainData.currentMainMissionChapter >= unlockChapter;
}

bool DailyMissionControl::IsDoneAllDailyMission() { return Data().numberDailyMissionPassed >= totalDailyMissionPerDay; }

int DailyMissionControl::GetDiffcultLevel() {
    const int passed = Data().numberDailyMissionPassed;
    return passed <= kLastEasyTask ? 0 : passed <= kLastMediumTask ? 1 : 2;
}

// Works by offset from buyFood, so the purchase kinds must stand in the same order as the values
// of ResourceType.
DailyMissionName DailyMissionControl::BuyTaskOf(ResourceType type) {
    return static_cast<DailyMissionName>(Index(buyFood) + Index(type));
}

// Translates an action into progress for one kind of task. Single events count as 1, bulk ones by
// their amount, and kinds without a case, such as the claims themselves, change nothing.
void DailyMissionControl::CountAction(const PlayerAction& action) {
    using enum PlayerActionKind;
    switch (action.kind) {
        case upgradeFactoryLevels: return ChangeDailyMissionValue(DailyMissionName::upgradeLevel, action.amount);
        case mineDiamonds: return ChangeDailyMissionValue(DailyMissionName::farmDiamond, action.amount);
        case answerGovernmentQuiz: return ChangeDailyMissionValue(DailyMissionName::governmentQues, 1);
        case buyResource:
            return ChangeDailyMissionValue(BuyTaskOf(ResourceOf(static_cast<ResourceHouseType>(action.detail))),
                                           action.amount);
        case upgradeSoldierLevels: return ChangeDailyMissionValue(DailyMissionName::upgradeSoldier, action.amount);
        case stealSource: return ChangeDailyMissionValue(DailyMissionName::stealSource, 1);
        case winRescue: return ChangeDailyMissionValue(DailyMissionName::rescue, 1);
        case startHunt: return ChangeDailyMissionValue(DailyMissionName::huntZombie, 1);
        case dateBeauty: return ChangeDailyMissionValue(DailyMissionName::dateBeauty, 1);
        case winSlotMachine: return ChangeDailyMissionValue(DailyMissionName::winSlotMachine, 1);
        case spinTreasure:
            return ChangeDailyMissionValue(action.detail ? DailyMissionName::spinFree : DailyMissionName::spinByDiamond,
                                           action.amount);
        // Here detail already holds the number of a DailyMissionName, so it is cast and not looked
        // up.
        case showTreasurePrize: return ChangeDailyMissionValue(static_cast<DailyMissionName>(action.detail), 1);
        // Only the round that today's task names.
        case winZombieBattle:
            if (action.detail != zombieLevelDailyMission) return;
            return ChangeDailyMissionValue(DailyMissionName::killZombie, 1);
        default: return;
    }
}

void DailyMissionControl::ChangeDailyMissionValue(DailyMissionName missionName, int value) {
    if (!Instance) return;  // the economy also runs without the mission screens
    DailyMissionData& data = Data();
    // CompleteMission stops the clock, so a finished task gathers no more progress while it waits
    // for its claim.
    if (!Instance->dailyMissionClock.IsRunning() || missionName != data.Kind()) return;
    // Added in 64 bits and then clamped, so a huge amount ends at the int limit and does not wrap
    // to a negative value.
    data.currentDailyMissionValue = SaturateToInt(std::int64_t{data.currentDailyMissionValue} + value);
    const int target = Instance->currentDailyMissionMileStones;
    View().SetProgress(data.currentDailyMissionValue, target);
    if (data.currentDailyMissionValue >= target) Instance->CompleteMission();
}

// The new day is taken up here and not in the city, which a run need never reach before it saves.
void DailyMissionControl::OnRecordReady() {
    StopDailyMissionSystem();
    const int kind = Data().currentDailyMissionType;
    // A day passed offline replaces the whole record, bad kind included. Otherwise a kind outside
    // the enum gets a new task, since the kind is later used as an index for the picture.
    if (WorldClockManager::offlineDay > 0)
        ResetWhenNextDay();
    else if (kind < 0 || kind >= kEnumCount<DailyMissionName>)
        SetForNewMission();
    UpdateNotesAndChests();
}

void DailyMissionControl::StartDailyMissionSystem() {
    if (isSystemStarted || !IsDailyMissionUnlock()) return;
    isSystemStarted = true;
    StartDailyMission(false);
}

// Leaves the record alone, so progress and remaining seconds are still there for the next start.
// Clearing isSystemStarted is what lets that start through.
void DailyMissionControl::StopDailyMissionSystem() {
    dailyMissionClock.StopClock();
    isSystemStarted = false;
    isDailyMissionDone = false;
}

// Also drops a done task that was not claimed in time. The new task is drawn here, so
// StartDailyMission gets false; true would draw a second one.
void DailyMissionControl::ResetWhenNextDay() {
    Data().SetupDefault();
    SetForNewMission();
    if (isSystemStarted)
        StartDailyMission(false);
    else
        UpdateNotesAndChests();
}

void DailyMissionControl::SetForNewMission() {
    DailyMissionData& data = Data();
    data.currentDailyMissionType = Index(RandomDailyMissionType());
    data.timeDailyMissionRemaining = timeResetDailyMission;
    data.currentDailyMissionValue = 0;
}

DailyMissionName DailyMissionControl::RandomDailyMissionType() {
    for (;;) {
        const DailyMissionName kind = dailyMissionRandom.Random();
        // Soldiers that are all at their highest level leave nothing to upgrade, so that kind is
        // drawn again.
        if (kind != upgradeSoldier || !BattleDataManager::IsAllSoldierMaxLevel()) return kind;
    }
}

// Sets up the task in the record, or a freshly drawn one if isNewMission is true, and starts its
// clock. Once the day's 20 tasks are passed it draws nothing, marks nothing as done and leaves the
// clock stopped.
void DailyMissionControl::StartDailyMission(bool isNewMission) {
    dailyMissionClock.StopClock();
    const bool hasTask = !IsDoneAllDailyMission();
    if (hasTask && isNewMission) SetForNewMission();

    const DailyMissionData& data = Data();
    const int level = GetDiffcultLevel();
    if (data.Kind() == killZombie)
        zombieLevelDailyMission = UserAssetManager::Instance->data.level + level + kZombieLevelsAbovePlayer;
    currentDailyMissionMileStones = daily_task::GetMilestone(data.Kind(), level);
    // Recognises a task that was finished but not claimed before a restart; it goes back to
    // waiting without a clock.
    isDailyMissionDone = hasTask && data.currentDailyMissionValue >= currentDailyMissionMileStones;
    ShowTask();
    if (!hasTask || isDailyMissionDone) return;

    const auto tick = [](int secondsLeft) {
        // Written on each tick, so a stopped or restarted system resumes from the seconds left and
        // not from 300.
        Data().timeDailyMissionRemaining = secondsLeft;
        View().SetTime(secondsLeft);
    };
    // An expired task is replaced without raising the number passed, so it costs time but none of
    // the day's 20.
    dailyMissionClock.StartClockDown(data.timeDailyMissionRemaining, true, tick, [this] { StartDailyMission(true); });
}

void DailyMissionControl::ShowTask() const {
    const DailyMissionName kind = Data().Kind();
    const DailyMissionObjs& view = View();
    view.SetDoneAllMissions(IsDoneAllDailyMission());
    view.SetTask(daily_task::Picture(kind),
                 daily_task::Describe(kind, currentDailyMissionMileStones, zombieLevelDailyMission));
    view.SetProgress(Data().currentDailyMissionValue, currentDailyMissionMileStones);
    if (isDailyMissionDone)
        view.SetupSuccessMission();
    else
        view.SetupNormalMission(daily_task::HasGuide(kind));
    UpdateNotesAndChests();
}

void DailyMissionControl::CompleteMission() {
    // A video may end after the task was finished by play; the clock is then stopped and the
    // second completion does nothing.
    if (!dailyMissionClock.IsRunning()) return;
    dailyMissionClock.StopClock();
    isDailyMissionDone = true;
    // Comes before ShowTask, so a task completed by a video at 3 of 10 is drawn with full
    // progress.
    RecordAsDone();
    ShowTask();

    PlaySound("task_done");
    NoticeText::Instance->ShowFlashText("mission", "mission complete");
    BeautyDataManager& companions = *BeautyDataManager::Instance;
    companions.ChangeBeautyProcessValue(GetBeautyProcess::kCompletedDailyMission, 1);
    if (IsInCity()) companions.CheckBeautyProcess(GetBeautyProcess::kCompletedDailyMission);
    GAManager::TrackDailyMissionComplete(Data().Kind());
}

// A restart knows a done task only by its value, which it compares with the target of that moment.
void DailyMissionControl::RecordAsDone() {
    int& value = Data().currentDailyMissionValue;
    // With three factories at level 0 the diamond target is 6, and a fourth makes it 8. A stored 6
    // would then read as unfinished after a restart, so it is lifted to 8; a value already above
    // the target is kept.
    value = std::max(value, daily_task::GetMilestone(Data().Kind(), GetDiffcultLevel()));
}

}  // namespace wk
