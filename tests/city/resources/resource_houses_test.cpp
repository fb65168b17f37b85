#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/map_sprite.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/resources/buy_resource_panel.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "engine/widgets/slider.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum ResourceHouseType;

class HousesOnTheMap : public GameTest {
protected:
    // Two factories, so that a house drains 2 a second and its 30,000 last 15,000 seconds.
    void Visit(int chapter, int food, int blood = 0) {
        constexpr char kFactory[] =
            R"({"tier": 0, "upgradedNumber": [0, 0, 0, 0], "productInContainer": [0, 0], "currentCapacity": 0})";
        Boot(fmt::format(R"({{
            "userAssetData": {{"listCurrency": [40000, 0, 0, 0], "level": 6}},
            "tutorialData": {{"listDoneTut": ["Language_Region", "Build_Barrack", "Build_Second_Factory",
                                              "Build_Benefit_Building"]}},
            "mainMissionData": {{"currentMainMissionChapter": {0}}},
            "goldMineData": {{"listGoldFactory": [{1}, {1}]}},
            "resourcesData": {{"normalHouse": {{"currentValue": {2}}}, "hospital": {{"currentValue": {3}}}}}}})",
                         chapter, kFactory, food, blood));
        RunSeconds(3);
    }

    static ResourceHouseManagerBase& Of(ResourceHouseType type) { return ConstructionManager::GetHouse(type); }
    static int Stock(ResourceHouseType type) { return Of(type).StatsBase().currentValue.IntValue(); }
    static bool Warns(ResourceHouseType type) { return Of(type).node().Find("warningImage")->IsActiveInHierarchy(); }
    static float SpeedUp() { return BuffManager::IncreaseFactorySpeed.GetBuffTotal(); }
    static float RegenUp() { return BuffManager::IncreaseRegenEnergy.GetBuffTotal(); }

    void TapOnMap(const Node& thing, std::string_view target) {
        CameraController::SetCamPosition(thing.WorldPosition(), false);
        ASSERT_TRUE(Tap(target));
        RunSeconds(1.5);
    }
    void Open(ResourceHouseType type) { TapOnMap(Of(type).node(), Of(type).node().Name() + "/body"); }
    void Buy(ResourceHouseType type, float share) {
        Open(type);
        Slider& slider = *BuyResourcePanel::Instance->resAmountSelectionSlider;
        slider.SetValue(slider.Max() * share);
        ASSERT_TRUE(Tap("buyResourcePanel/buyBtn"));
        RunSeconds(0.5);
    }
};

TEST_F(HousesOnTheMap, APurchaseFillsTheHouseAndSpeedsUpTheFactoriesUntilItRunsDry) {
    Visit(5, 0);
    EXPECT_TRUE(Warns(House));
    EXPECT_EQ(SpeedUp(), 0);

    Buy(House, 0.5f);
    EXPECT_EQ(Stock(House), 15000);
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::gold), Number(25000));
    EXPECT_EQ(MissionDataManager::Instance->recordData.boughtResource, Number(15000));
    EXPECT_EQ(SpeedUp(), 5);
    EXPECT_FALSE(Warns(House));

    ResourcesDataManager::Instance->data.UpgradeResourceHouse(House);
    EXPECT_EQ(Of(House).maxValue, Number(36000));
    EXPECT_EQ(SpeedUp(), 6);

    // A full turbine costs more than the purse holds by now.
    Buy(Turbine, 1);
    EXPECT_TRUE(BotViewPanel::Instance->isOpenBotViewPanel);
    EXPECT_EQ(Stock(Turbine), 0);

    WorldClockManager::InitTimeMainMenu(Of(House).resourceTime - 2);
    EXPECT_EQ(SpeedUp(), 6);
    RunSeconds(2.5);
    EXPECT_EQ(Stock(House), 0);
    EXPECT_EQ(SpeedUp(), 0);
}

TEST_F(HousesOnTheMap, ANewFactoryShortensTheTimeAndTheWarningComesAtATenth) {
    Visit(5, 3100, 9000);
    const int before = Of(House).resourceTime;
    GoldFactoryDataManager::Instance->data.listGoldFactory.push_back(
        GoldFactoryDataManager::Instance->data.listGoldFactory.front());
    GoldMineControl::OnHasNewFactory();
    EXPECT_NEAR(Of(House).resourceTime, before * 2 / 3, 1);
    EXPECT_EQ(Of(Hospital).decreaseValueInt, 3);

    ASSERT_EQ(Of(House).maxTime, 10000);
    RunSeconds(Of(House).resourceTime - 1000.5);
    EXPECT_FALSE(Warns(House));
    RunSeconds(1);
    EXPECT_TRUE(Warns(House));
}

TEST_F(HousesOnTheMap, WhatRanDryInThePlayersAbsenceLosesItsBuff) {
    Visit(5, 9000, 9000);
    EXPECT_EQ(SpeedUp(), 5);
    EXPECT_EQ(RegenUp(), 10);

    WorldClockManager::InitTimeMainMenu(5000);
    RunSeconds(1.5);
    EXPECT_EQ(SpeedUp(), 0);
    EXPECT_EQ(RegenUp(), 0);
    EXPECT_EQ(Of(Hospital).resourceTime, 0);
    EXPECT_TRUE(Warns(House));
}

TEST_F(HousesOnTheMap, TheyStandIdleUntilTheirChapterIsRewarded) {
    Visit(4, 9000);
    const int stock = Stock(House);
    GoldMineControl::OnHasNewFactory();
    Open(House);
    EXPECT_FALSE(BotViewPanel::Instance->isOpenBotViewPanel);
    EXPECT_EQ(Stock(House), stock);
    EXPECT_EQ(SpeedUp(), 0);
    EXPECT_FALSE(Warns(Turbine));

    MissionDataManager::Instance->mainData.currentMainMissionChapter = 5;
    MainMission::OnGetRewardDoneChapter(4);
    EXPECT_EQ(SpeedUp(), 5);
    EXPECT_TRUE(Warns(Turbine));
}

TEST_F(HousesOnTheMap, TheStoryRaisesTheFourHousesAndHearsOfItOnce) {
    Boot(R"({"tutorialData": {"listDoneTut": ["Language_Region"]}})");
    EXPECT_FALSE(Of(House).body->IsActive());
    int timesDone = 0;
    ConstructionManager::Instance->InitResourceHouse2(true, [&timesDone] { ++timesDone; });
    EXPECT_EQ(Of(House).body->renderer->color.a, 0);
    RunSeconds(6);
    EXPECT_EQ(timesDone, 1);
    EXPECT_EQ(Of(House).body->renderer->color.a, 1);
    EXPECT_FALSE(Of(Barrier).body->IsActive());
}

TEST_F(HousesOnTheMap, EachTowerKeepsItsOwnIron) {
    Visit(5, 0);
    Buy(Security, 0.25f);
    const ResourcesData& data = ResourcesDataManager::Instance->data;
    EXPECT_EQ(data.securities[0].currentValue, Number(5000));
    EXPECT_EQ(ResourcesDataManager::Instance->TotalIron(), 5000);
    EXPECT_EQ(SpeedUp(), 0);
}

}  // namespace
}  // namespace wk
