/*
 * Turns the player's actions into progress on the weekly missions and starts them afresh when the
 * week ends. CountAction sorts the actions into small counting methods, which meet in
 * ActionOnChangeWeeklyMissionValue; that updates the record, raises the events and announces a
 * mission once its target is reached. Progress and claims live in MissionDataManager, while the
 * announced flags and the end of the week are kept here. Once the date is known,
 * InitWeeklyMissionSystem resets or takes up the record, and a countdown then leads from one reset
 * to the next.
 */
#include "missions/weekly/weekly_mission_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/number/number.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/progress/mission_notice.hpp"
#include "missions/views/mission_dialog.hpp"
#include "missions/views/weekly_mission_objs.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr int kSaturday = 6;
constexpr int kAnyZombieLevel = -1;

}  // namespace

// Kinds without a case are ignored. Some missions count the action's amount, others add 1 whatever
// the amount is.
void WeeklyMissionControl::CountAction(const PlayerAction& action) {
    using enum PlayerActionKind;
    switch (action.kind) {
        case upgradeFactoryLevels: return UpgradeDetailFactoryWeekly(action.amount);
        case answerGovernmentQuiz: return GovernmentQuestionWeekly();
        case upgradeFactoryTier: return UpgradeTierFactoryWeekly();
        case upgradeBuilding:
        case upgradeResHouse: return UpgradeConstructionWeekly();
        case buyResource:
            return BuyResourceWeekly(ResourceOf(static_cast<ResourceHouseType>(action.detail)), action.amount);
        // The flag picks the mission: true for soldiers, false for tanks. Evolving a tank counts
        // towards the same mission as raising its level.
        case upgradeSoldierLevels: return UpgradeArmiesWeekly(true, action.amount);
        case upgradeTankLevels:
        case evolveTank: return UpgradeArmiesWeekly(false, action.amount);
        case stealSource: return StealSourceWeekly();
        case winZombieBattle: return WinZombieBattleWeekly();
        case winRescue: return RescueWeekly();
        case startHunt: return HuntZombieWeekly();
        case dateBeauty: return DateBeautyWeekly();
        case giftBeauty: return GiftBeautyWeekly(action.amount);
        case winSlotMachine: return WinSlotMachineWeekly();
        case spinTreasure: return SpinTechWeekly(action.amount);
        default: return;
    }
}

void WeeklyMissionControl::OnCreate() {
    PlayerActions::OnPlayerAction.Add(this, CountAction);
    GameController::OnResetLocalGame.Add(this, [this] { isWeeklyMissionDoneFlag = {}; });
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { InitWeeklyMissionSystem(); });
    // The countdown stood still while the game was away.
    GameController::OnBackToTheGame.Add(this, [this] {
        // A clock that is not running is left alone, because before InitWeeklyMissionTime there is
        // no end of the week to count down to.
        if (resetClock.IsRunning()) StartRunReset();
    });
    // Adds the notes and row handlers that SetupDialog and UpdateCoffers rely on, so it has to
    // happen before the week is set up.
    InitRewards();
}

WeeklyMissionData& WeeklyMissionControl::Data() { return MissionDataManager::Instance->weeklyData; }
WeeklyMissionObjs& WeeklyMissionControl::View() { return *Dialog::MissionDialogI->weeklyMissionObjs; }

int WeeklyMissionControl::MileStone(int missionOrder) {
    return PullSourceManager::commonData.weeklyMissionStats[missionOrder].milestones;
}

TextData WeeklyMissionControl::Describe(int missionOrder) {
    return {"weekly mission",
            "mission content " + std::to_string(missionOrder),
            {Number(MileStone(missionOrder)).DisplayNumber()}};
}

bool WeeklyMissionControl::CheckDoneWeeklyMission(int missionOrder) {
    return Data().missionProcess[missionOrder] >= MileStone(missionOrder);
}

void WeeklyMissionControl::BuyResourceWeekly(ResourceType type, int amount) {
    const int order = kBuyFood + Index(type);
    // Drops resources that have no mission. Index 2 gives 3 + 2 = 5, kBuyOil, but an index of 5
    // would give 8 and count towards kWinSlotMachine.
    if (order >= kBuyFood && order <= kBuyIron) ActionOnChangeWeeklyMissionValue(order, amount);
}

void WeeklyMissionControl::UpgradeArmiesWeekly(bool isSoldier, int levels) {
    ActionOnChangeWeeklyMissionValue(isSoldier ? kUpgradeSoldier : kUpgradeTank, levels);
}

void WeeklyMissionControl::ActionOnChangeWeeklyMissionValue(int missionOrder, int valueChange) {
    if (!Instance) return;  // the economy also runs without the mission screens
    // Comes before the claimed test, so the monthly event still counts actions for a mission whose
    // reward has been taken.
    EventDataManager::ActionOnBeautyMonthlyEventChangeValue(missionOrder, valueChange);
    if (Data().isGetReward[missionOrder]) return;

    int& progress = Data().missionProcess[missionOrder];
    // Added in 64 bits and then clamped, so a huge amount stops at the largest int instead of
    // wrapping to a negative progress.
    progress = SaturateToInt(std::int64_t{progress} + valueChange);
    OnWeeklyMissionChangeValue(missionOrder);

    // Progress goes on past the target, so the flag keeps the announcement to one. With a target
    // of 10, going from 9 to 12 announces the mission; going from 12 to 13 returns here.
    bool& isAnnounced = Instance->isWeeklyMissionDoneFlag[missionOrder];
    if (isAnnounced || !CheckDoneWeeklyMission(missionOrder)) return;
    // Set before the event is raised, so a handler that counts the same mission again cannot
    // announce it twice.
    isAnnounced = true;
    FlashMissionComplete(Describe(missionOrder), progress, MileStone(missionOrder));
    OnWeeklyMissionDone(missionOrder);
    GAManager::TrackDoneWeeklyMission(missionOrder);
}

void WeeklyMissionControl::OnClickGotoBtn(int order) {
    using Content = MainMissionContent;
    switch (order) {
        case kWinBattle: return Content::KillZombiesGuide(kAnyZombieLevel);
        case kHuntZombie: return Content::ZombieHuntGuide();
        case kDateBeauty: return Content::DateBeautyGuide();
        case kBuyFood:
        case kBuyElectric:
        case kBuyOil:
        case kBuyBlood:
        // Relies on ResourceHouseType numbering its first five values in the order of these
        // missions: kBuyBlood gives 6 - 3 = 3.
        case kBuyIron: return Content::BuyResourceGuide(static_cast<ResourceHouseType>(order - kBuyFood));
        case kWinSlotMachine: return Content::WinSlotMachineGuide();
        case kUpgradeConstruction: return Content::UpgradeAnyConstructionGuide();
        case kSpinTech: return Content::SpinTechGuide();
        case kUpgradeDetailFactory: return Content::UpgradeAnyIndexGuide();
        case kRescue: return Content::RescueGuide();
        case kCollectTank: return Content::CollectHeroGuide();
        case kUpgradeTank: return Content::UpgradeHeroGuide();
        case kGiftBeauty: return Content::GiftBeautyGuide1();
        case kUpgradeTierFactory: return Content::UpgradeAnyTierGuide();
        case kUpgradeSoldier: return Content::UpgradeSoldierGuide();
        case kGovernmentQuestion: return Content::GovQuestionGuide();
        case kStealSource: return Content::StealSourceGuide();
        default: return;
    }
}

void WeeklyMissionControl::InitWeeklyMissionSystem() {
    // By the last save, not the last start-up: a week that turned during play has had its reset.
    if (WorldClockManager::dayOfWeek < WorldClockManager::offlineDay)
        ResetNewWeek();
    else
        TakeUpWeek();
    InitWeeklyMissionTime();
    UpdateCoffers();
}

void WeeklyMissionControl::ResetNewWeek() {
    Data().ResetNewWeek();
    TakeUpWeek();
}

void WeeklyMissionControl::TakeUpWeek() {
    // With no soldier left to train, the mission is given away.
    if (BattleDataManager::IsAllSoldierMaxLevel()) Data().missionProcess[kUpgradeSoldier] = MileStone(kUpgradeSoldier);
    // The flags are rebuilt from the record, so a mission finished in an earlier session is not
    // announced again. The same goes for the soldier mission given away above, though its reward
    // can still be claimed.
    for (int order = 0; order < WeeklyMissionData::kMissionCount; ++order)
        isWeeklyMissionDoneFlag[order] = CheckDoneWeeklyMission(order);
    SetupDialog();
}

void WeeklyMissionControl::InitWeeklyMissionTime() {
    // One second before the end of Saturday.
    weekEnd = Date::ConvertToDateTime(WorldClockManager::GetDateInWeek(kSaturday)) +
              std::chrono::seconds(WorldClockManager::kSecondsPerDay - 1);
    // After a second sign-in the server's last answer may lie in a week that this player has left behind.
    const DateTime lastSave = Date::ConvertToDateTime(WorldClockManager::Instance->data.lastTimeOfLastDay);
    // If the last save is later than this end but not later than the clock, the player is already
    // in the following week. With an end on Saturday, a save on Monday and the clock at Tuesday,
    // the end moves on seven days; otherwise the countdown would start at zero and reset that
    // week's progress.
    if (weekEnd < lastSave && lastSave <= WorldClockManager::GetCurrentDateTime()) weekEnd += std::chrono::weeks(1);
    StartRunReset();
}

// An end that has passed already resets at once, and only once however many weeks ago it was.
void WeeklyMissionControl::StartRunReset() {
    const auto secondsLeft = (weekEnd - WorldClockManager::GetCurrentDateTime()).count();
    const auto tick = [](int seconds) { View().timeResetText->SetCountdown("general", "reset time", seconds); };
    // A negative remainder is raised to zero, which is how an end in the past leads to a reset.
    resetClock.StartClockDown(std::max(SaturateToInt(secondsLeft), 0), true, tick, [this] {
        ResetNewWeek();
        // Moves the end at least once, as the clock may fire exactly at weekEnd, where the
        // condition is already false. An end 15 days ago moves three weeks, to 6 days ahead. This
        // has to precede the restart, or the old end would reset the missions again.
        do weekEnd += std::chrono::weeks(1);
        while (weekEnd < WorldClockManager::GetCurrentDateTime());
        StartRunReset();
    });
}

}  // namespace wk
