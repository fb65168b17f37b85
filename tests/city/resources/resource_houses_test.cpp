/*
 * Plays the resource houses as they stand in the city: tapping one opens its sheet, a slider sets
 * the amount, and a purchase fills the stock. A stock drains with time and holds a buff up until
 * it is empty, and a warning sign shows when it runs low. Visit boots a city with a given chapter,
 * stocks and number of factories, and the other helpers tap, buy and read. Time passes either by
 * running the game or by charging an absence in one step. The tests also cover the chapter that
 * wakes the houses and the story that raises them.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/map_sprite.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/resources/buy_resource_panel.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/widgets/slider.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum ResourceHouseType;

class HousesOnTheMap : public GameTest {
protected:
    // Two factories, so that a house drains 2 a second and its 30,000 last 15,000 seconds.
    void Visit(int chapter, int food, int blood = 0, int factories = 2) {
        constexpr char kFactory[] =
            R"({"tier": 0, "upgradedNumber": [0, 0, 0, 0], "productInContainer": [0, 0], "currentCapacity": 0})";
        // Single braces are placeholders, numbered because the arguments stand apart from their
        // places, and doubled braces are those of the JSON. With no factories the join yields
        // nothing and the list is empty.
        Boot(fmt::format(R"({{
            "userAssetData": {{"listCurrency": [40000, 1000, 0, 0], "level": 6}},
            "tutorialData": {{"listDoneTut": ["Language_Region", "Build_Main_Building", "Build_Barrack",
                                              "Build_First_Factory", "Upgrade_Factory", "Build_Second_Factory",
                                              "Build_Benefit_Building", "Intro_House", "Intro_Turbine",
                                              "Intro_Barrier"]}},
            "mainMissionData": {{"currentMainMissionChapter": {0}}},
            "goldMineData": {{"listGoldFactory": [{1}]}},
            "resourcesData": {{"normalHouse": {{"currentValue": {2}}}, "hospital": {{"currentValue": {3}}}}}}})",
                         chapter, fmt::join(std::vector(factories, std::string_view(kFactory)), ", "), food, blood));
        // The houses already drain in these seconds, so a stock is a few units below the given
        // figure when a test begins. Tests that need the exact value read it afresh.
        RunSeconds(3);
    }

    // The waits add up to seven seconds, in which the stocks go on draining.
    void BuildFactory() { ASSERT_TRUE(Play("tap buildFactoryBtn\nwait 2\ntap buyDiamondBtn\nwait 5")); }

    static ResourceHouseManagerBase& Of(ResourceHouseType type) { return ConstructionManager::GetHouse(type); }
    static int Stock(ResourceHouseType type) { return Of(type).StatsBase().currentValue.IntValue(); }
    static bool Warns(ResourceHouseType type) { return Of(type).node().Find("warningImage")->IsActiveInHierarchy(); }
    static float SpeedUp() { return BuffManager::IncreaseFactorySpeed.GetBuffTotal(); }
    static float RegenUp() { return BuffManager::IncreaseRegenEnergy.GetBuffTotal(); }

    // The camera moves first, because a tap can only hit what is in view. The time afterwards lets
    // the sheet open.
    void TapOnMap(const Node& thing, std::string_view target) {
        CameraController::SetCamPosition(thing.WorldPosition(), false);
        ASSERT_TRUE(Tap(target));
        RunSeconds(1.5);
    }
    void Open(ResourceHouseType type) { TapOnMap(Of(type).node(), Of(type).node().Name() + "/body"); }
    // The share is a part of the slider's range. Only the tap is asserted, not the purchase, so a
    // caller can also use this for a purchase that is bound to fail.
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
    // A unit costs 1 gold here: half of 30,000 takes 15,000 from the 40,000.
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::gold), Number(25000));
    EXPECT_EQ(MissionDataManager::Instance->recordData.boughtResource, Number(15000));
    EXPECT_EQ(SpeedUp(), 5);
    EXPECT_FALSE(Warns(House));

    // The upgrade acts at once on a house in use: room grows from 30,000 to 36,000 and the running
    // buff from 5 to 6, with no new purchase.
    ResourcesDataManager::Instance->data.UpgradeResourceHouse(House);
    EXPECT_EQ(Of(House).maxValue, Number(36000));
    EXPECT_EQ(SpeedUp(), 6);

    // A full turbine costs more than the purse holds by now.
    Buy(Turbine, 1);
    // The sheet stays open after the failed purchase, and nothing has reached the stock.
    EXPECT_TRUE(BotViewPanel::Instance->isOpenBotViewPanel);
    EXPECT_EQ(Stock(Turbine), 0);

    // Charges all but the last two seconds in one step. The buff must outlast that and end only
    // when the stock really reaches zero.
    WorldClockManager::InitTimeMainMenu(Of(House).resourceTime - 2);
    EXPECT_EQ(SpeedUp(), 6);
    RunSeconds(2.5);
    EXPECT_EQ(Stock(House), 0);
    EXPECT_EQ(SpeedUp(), 0);
}

TEST_F(HousesOnTheMap, AHalfFullHouseTakesTheOtherHalfAndTheCountersHearOfIt) {
    Visit(5, 15000);
    const MissionDataManager& missions = *MissionDataManager::Instance;
    Open(House);
    EXPECT_FALSE(BuyResourcePanel::Instance->buyBtn->IsInteractable()) << "nothing chosen, nothing to buy";
    // A real drag along the slider, past its right end, chooses all that still fits.
    ASSERT_TRUE(Play("drag 560 266 1200 266"));
    // Read after the drag and just before the tap, since the stock keeps falling. The tolerance of
    // 2 below is one second's drain.
    const int missing = 30000 - Stock(House);
    ASSERT_TRUE(Tap("buyResourcePanel/buyBtn"));

    const int bought = missions.recordData.boughtResource.IntValue();
    EXPECT_NEAR(bought, missing, 2);
    EXPECT_NEAR(Stock(House), 30000, 2);
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::gold), Number(40000 - bought));
    // Food moves only the first of the eight mission counters.
    EXPECT_THAT(missions.mainData.currentMainMissionValue, testing::ElementsAre(bought, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(missions.weeklyData.missionProcess[3], bought);
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kBoughtHouseResources),
              bought);
}

TEST_F(HousesOnTheMap, ANewFactoryShortensTheTimeAndTheWarningBlinksAtATenth) {
    Visit(5, 3100, 9000);
    const int before = Of(House).resourceTime;
    BuildFactory();
    // A third factory raises the drain from 2 to 3 a second, so the time shrinks to two thirds:
    // about 1,550 seconds become about 1,030. The tolerance takes in the seconds spent on
    // building.
    EXPECT_NEAR(Of(House).resourceTime, before * 2 / 3, 10);
    EXPECT_EQ(Of(Hospital).decreaseValueInt, 3);

    // A full house of 30,000 lasts 10,000 seconds at 3 a second, so the warning is due at 1,000
    // seconds left.
    ASSERT_EQ(Of(House).maxTime, 10000);
    // Stops one second short of the limit, so that the next second alone must switch the sign on.
    RunSeconds(Of(House).resourceTime - 1001);
    EXPECT_FALSE(Warns(House));
    RunSeconds(1);
    ASSERT_TRUE(Warns(House));

    const Image& icon = *Of(House).node().Find("warningImage")->Get<KitButton>()->face;
    // Ten samples over one second. A steady sign would give equal alphas, while a blinking one
    // must swing by more than half.
    std::vector<float> alphas;
    for (int i = 0; i < 10; ++i) {
        RunSeconds(0.1);
        alphas.push_back(icon.color.a);
    }
    EXPECT_GT(std::ranges::max(alphas) - std::ranges::min(alphas), 0.5f);
}

TEST_F(HousesOnTheMap, WhatRanDryInThePlayersAbsenceLosesItsBuff) {
    Visit(5, 9000, 9000);
    EXPECT_EQ(SpeedUp(), 5);
    EXPECT_EQ(RegenUp(), 10);

    // The buffs and the blood clock outlive the city, which takes the absence off the stocks when it loads again.
    LoadSceneManager::LoadScene(SceneName::LoadScene, false);
    RunSeconds(2);
    // At 2 a second 9,000 units of food last 4,500 seconds, less than this absence.
    Away(5000);
    LoadSceneManager::LoadScene(SceneName::MainMenu, false);
    RunSeconds(3);
    EXPECT_EQ(SpeedUp(), 0);
    EXPECT_EQ(RegenUp(), 0);
    EXPECT_EQ(Of(Hospital).resourceTime, 0);
    EXPECT_TRUE(Warns(House));
}

TEST_F(HousesOnTheMap, WithoutAFactoryAStockNeitherDrainsNorCountsDown) {
    Visit(5, 9000, 0, 0);
    // Without a drain there is no time to count, and both figures are 0 instead of the result of a
    // division by zero.
    EXPECT_EQ(std::tuple(Of(House).maxTime, Of(House).resourceTime), std::tuple(0, 0));
    RunSeconds(5);
    Open(House);
    ASSERT_TRUE(BotViewPanel::Instance->isOpenBotViewPanel);
    EXPECT_EQ(Stock(House), 9000);
    EXPECT_EQ(BuyResourcePanel::Instance->buyResourcePanel->Find("progressImage")->Get<Image>()->fillAmount, 0);
    // The house holds a stock, yet with no factory running it gives no buff.
    EXPECT_EQ(SpeedUp(), 0);
}

TEST_F(HousesOnTheMap, TheyStandIdleUntilTheirChapterIsRewarded) {
    Visit(4, 9000);
    // Compared with the stock after seven more seconds and with a further factory. Any drain
    // before the chapter's reward would show.
    const int stock = Stock(House);
    BuildFactory();
    Open(House);
    EXPECT_FALSE(BotViewPanel::Instance->isOpenBotViewPanel);
    EXPECT_EQ(Stock(House), stock);
    EXPECT_EQ(SpeedUp(), 0);
    EXPECT_FALSE(Warns(Turbine));

    // The chapter is moved on by hand because the reward's handler is called directly. Stocked
    // houses then start their buff, and empty ones their warning, without a reload.
    MissionDataManager::Instance->mainData.currentMainMissionChapter = 5;
    MainMission::OnGetRewardDoneChapter(4);
    EXPECT_EQ(SpeedUp(), 5);
    EXPECT_TRUE(Warns(Turbine));
}

TEST_F(HousesOnTheMap, TheStoryRaisesTheFourHousesAndHearsOfItOnce) {
    // Visit would mark the houses' steps as done. Here only the language step is, so the houses
    // have yet to be raised.
    Boot(R"({"tutorialData": {"listDoneTut": ["Language_Region"]}})");
    EXPECT_FALSE(Of(House).body->IsActive());
    int timesDone = 0;
    ConstructionManager::Instance->InitResourceHouse2(true, [&timesDone] { ++timesDone; });
    // The body starts fully transparent and fades in, so the callback has to wait for the fade. It
    // must come once in all, not once for each house.
    EXPECT_EQ(Of(House).body->renderer->color.a, 0);
    RunSeconds(6);
    EXPECT_EQ(timesDone, 1);
    EXPECT_EQ(Of(House).body->renderer->color.a, 1);
    EXPECT_FALSE(Of(Barrier).body->IsActive());
}

TEST_F(HousesOnTheMap, TheFirstTapIsIntroducedOnceAndLeavesTheSheetOpen) {
    Visit(5, 0);
    Open(Garage);
    EXPECT_TRUE(TutorialManager::IsRunningTut(TutorialData::introGarage));
    // Plays the introduction to its end and then closes the sheet. The tap on the close button can
    // only succeed if the sheet was left open.
    ASSERT_TRUE(Play("wait 4\ntap 620 1100\nwait 2\ntap topBg/closeBtn\nwait 1"));
    Open(Garage);
    EXPECT_FALSE(TutorialManager::IsRunningTut(TutorialData::introGarage));
}

TEST_F(HousesOnTheMap, EachTowerKeepsItsOwnIronAndCountsForTheDailyTask) {
    Visit(6, 0);
    DailyMissionData& daily = MissionDataManager::Instance->dailyData;
    // The daily counter moves only for the task of the day, so that task is set to buying iron
    // first.
    daily.currentDailyMissionType = Index(DailyMissionName::buyIron);
    Buy(Security, 0.25f);
    EXPECT_EQ(daily.currentDailyMissionValue, 5000);
    const ResourcesData& data = ResourcesDataManager::Instance->data;
    // A quarter of a tower's room is 5,000. The total below is also 5,000, so the other towers and
    // the barriers received nothing.
    EXPECT_EQ(data.securities[0].currentValue, Number(5000));
    EXPECT_EQ(ResourcesDataManager::Instance->TotalIron(), 5000);
    EXPECT_EQ(SpeedUp(), 0);
}

}  // namespace
}  // namespace wk
