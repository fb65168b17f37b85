// The twenty weekly missions, their reset at the end of every Saturday, and the four weekly coffers.
#pragma once

#include "city/data/resources_data.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/text/text_data.hpp"
#include "foundation/time/clock_manager.hpp"
#include "foundation/time/date.hpp"
#include "missions/data/weekly_mission_data.hpp"

namespace wk {

class WeeklyMissionObjs;

// The missions count from the first day, also while their tab is locked.
class WeeklyMissionControl : public Singleton<WeeklyMissionControl> {
public:
    // A mission's place in the record and in the game tables.
    enum Order {
        kWinBattle,
        kHuntZombie,
        kDateBeauty,
        kBuyFood,  // the five follow ResourceType
        kBuyElectric,
        kBuyOil,
        kBuyBlood,
        kBuyIron,
        kWinSlotMachine,
        kUpgradeConstruction,
        kSpinTech,
        kUpgradeDetailFactory,
        kRescue,
        kCollectTank,
        kUpgradeTank,
        kGiftBeauty,
        kUpgradeTierFactory,
        kUpgradeSoldier,
        kGovernmentQuestion,
        kStealSource,
    };

    // Both pass the order. The second is raised once a week, as the target is reached.
    static inline Event<int> OnWeeklyMissionChangeValue;
    static inline Event<int> OnWeeklyMissionDone;

    // What the player has done.

    static void WinZombieBattleWeekly() { ActionOnChangeWeeklyMissionValue(kWinBattle, 1); }
    static void HuntZombieWeekly() { ActionOnChangeWeeklyMissionValue(kHuntZombie, 1); }
    static void DateBeautyWeekly() { ActionOnChangeWeeklyMissionValue(kDateBeauty, 1); }
    static void BuyResourceWeekly(ResourceType type, int amount);
    static void WinSlotMachineWeekly() { ActionOnChangeWeeklyMissionValue(kWinSlotMachine, 1); }
    static void UpgradeConstructionWeekly() { ActionOnChangeWeeklyMissionValue(kUpgradeConstruction, 1); }
    static void SpinTechWeekly(int amount) { ActionOnChangeWeeklyMissionValue(kSpinTech, amount); }
    static void UpgradeDetailFactoryWeekly(int levels) {
        ActionOnChangeWeeklyMissionValue(kUpgradeDetailFactory, levels);
    }
    static void RescueWeekly() { ActionOnChangeWeeklyMissionValue(kRescue, 1); }
    static void CollectTankWeekly() { ActionOnChangeWeeklyMissionValue(kCollectTank, 1); }
    static void UpgradeArmiesWeekly(bool isSoldier, int levels);
    static void GiftBeautyWeekly(int amount) { ActionOnChangeWeeklyMissionValue(kGiftBeauty, amount); }
    static void UpgradeTierFactoryWeekly() { ActionOnChangeWeeklyMissionValue(kUpgradeTierFactory, 1); }
    static void GovernmentQuestionWeekly() { ActionOnChangeWeeklyMissionValue(kGovernmentQuestion, 1); }
    static void StealSourceWeekly() { ActionOnChangeWeeklyMissionValue(kStealSource, 1); }
    static void ActionOnChangeWeeklyMissionValue(int missionOrder, int valueChange);
    static void CountAction(const PlayerAction& action);

    static bool CheckDoneWeeklyMission(int missionOrder);
    // Leads the player to where that mission is done. For the city.
    static void OnClickGotoBtn(int order);

private:
    void OnCreate() override;

    static WeeklyMissionData& Data();
    static WeeklyMissionObjs& View();
    static int MileStone(int missionOrder);
    static TextData Describe(int missionOrder);
    static bool IsRewardWaiting(int order) { return CheckDoneWeeklyMission(order) && !Data().isGetReward[order]; }

    void InitWeeklyMissionSystem();
    void ResetNewWeek();
    void TakeUpWeek();
    void InitWeeklyMissionTime();
    void StartRunReset();

    void InitRewards();
    void SetupDialog();
    static void UpdateProcess(int order);
    void UpdateActiveBtn(int order);
    void ClaimMission(int order);
    static void UpdateCoffers();
    void OnClickCoffer(int order);
    void OfferMissedCoffer(int order);
    static void OnClickGetReward(int order);

    std::array<bool, WeeklyMissionData::kMissionCount> isWeeklyMissionDoneFlag = {};  // already announced
    ClockManager resetClock{*this, true};
    DateTime weekEnd;
};

}  // namespace wk
