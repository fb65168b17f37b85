// Counts the player's actions towards the main missions, and holds the records of every kind of mission.
#pragma once

#include <optional>

#include "city/data/construction_type.hpp"
#include "engine/core/component.hpp"
#include "foundation/actions/player_action.hpp"
#include "missions/chapters/main_mission_chapter_base.hpp"
#include "missions/data/daily_mission_data.hpp"
#include "missions/data/main_mission_data.hpp"
#include "missions/data/records_data.hpp"
#include "missions/data/weekly_mission_data.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class MissionDataManager : public Singleton<MissionDataManager> {
public:
    static inline Event<bool> OnMainMissionChapterReady;  // whether there is one
    // These two pass the mission's order. The second is raised only as the target is first reached.
    static inline Event<int> OnMainMissionChangeValue;
    static inline Event<int> OnSingleMainMissionDone;

    // None before signing in, and after the last chapter.
    static inline std::optional<MainMissionChapterBase> currentMainMissionChapter;

    MainMissionData mainData;
    DailyMissionData dailyData;
    WeeklyMissionData weeklyData;
    RecordsData recordData;

    // What the player has done. Each counts only if the current chapter asks for it.

    static void BuyFactory(int factoryNumb);
    static void UpgradeFactoryTier(int tier, int factoryNumb);  // the tier that they left
    static void UpgradeFactoryDetail(int upgradeType, int upgradeAmount);
    static void ExploitedDiamond(int diamondAmount);
    static void BuildTowerMission(BuildingType twType);
    static void UpgradeConstruction(const ConstructionType& constructionType);
    static void BuyResource(ResourceHouseType houseType, int amount);
    static void WinSlotMachine();
    static void SpinFreeTreasure(int spinAmount);
    static void UpgradeSolider(int upgradeAmount);
    static void UpgradeHeavyTank(int upgradeAmount);
    static void KillZombie(int zombieLevel);
    static void HuntZombie();
    static void DateBeauty();
    static void GiftBeauty(int amount);
    static void Rescue();
    static void GovernmentQuestion();
    static void StealSource();
    static void ActionOnChangeMainMissionValue(std::string_view missionType, int valueChange);
    // Sends what the player did to the counters above.
    static void CountAction(const PlayerAction& action);

    // Closes the chapter; GetMissionChapter then opens the next.
    void DoneMainMission();
    void GetMissionChapter();
    // Every mission is claimed, but the chapter's own reward is not. That outlasts a restart.
    bool IsChapterRewardDue() const { return currentMainMissionChapter && mainData.IsGotAllReward(); }

    // Of the current chapter; without one they are empty.
    static CardList GetInforRewards(int missionOrder);
    static CardList GetDoneChapterRewards();

private:
    void OnCreate() override;
    void OnDestroy() override { DropChapter(); }
    void InitMainMissionSystem();
    static void DropChapter();
    static std::optional<MainMissionChapterBase> GetMainMissionChapterScript(int order);

    static inline std::array<bool, MainMissionData::kMissionCount> isMainMissionDoneFlag = {};  // already announced
};

}  // namespace wk
