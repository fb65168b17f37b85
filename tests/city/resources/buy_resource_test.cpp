/*
 * Tests the purchase of house resources as an action, first its price and refusals and then its
 * effects. One Execute has to reach several places: the purse, the house's stock and countdown,
 * the record of bought resources, the beauty process and the listeners for player actions. The
 * fixture boots a city with known gold and an empty house, so each of these can be worked out by
 * hand. A refused purchase must leave the checked ones as they were.
 */
#include "city/resources/buy_resource.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/resources/resource_house_manager_base.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum ResourceHouseType;

// An empty house of 30,000 in the city, where a unit of food costs 2 gold and two factories drain 2 a second.
class BuyResourceTest : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({
            "userAssetData": {"listCurrency": [40000, 1000, 0, 0], "level": 6},
            "tutorialData": {"listDoneTut": ["Language_Region", "Build_Main_Building", "Build_Barrack",
                                             "Build_First_Factory", "Upgrade_Factory", "Build_Second_Factory",
                                             "Build_Benefit_Building", "Intro_House", "Intro_Turbine",
                                             "Intro_Barrier"]},
            "mainMissionData": {"currentMainMissionChapter": 5},
            "goldMineData": {"listGoldFactory": [
                {"tier": 0, "upgradedNumber": [0, 0, 0, 0], "productInContainer": [0, 0], "currentCapacity": 0},
                {"tier": 0, "upgradedNumber": [0, 0, 0, 0], "productInContainer": [0, 0], "currentCapacity": 0}]},
            "resourcesData": {"normalHouse": {"currentValue": 0}}})");
        RunSeconds(3);
        // At 2 gold a unit, the 40,000 gold of the record buy at most 20,000 units.
        PullSourceManager::commonData.speedUpResStats.resourcePriceCoeff = 2;
        // Listening starts once the city has settled, so the list holds only what the tests
        // themselves bring about.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    // The callback writes into this fixture and must not outlive it.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static ResourceHouseManagerBase& House() { return ConstructionManager::GetHouse(ResourceHouseType::House); }
    static int Gold() { return UserAssetManager::Instance->Balance(CurrencyType::gold).IntValue(); }
    static int Bought() { return MissionDataManager::Instance->recordData.boughtResource.IntValue(); }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(BuyResourceTest, PaysFillsTheHouseRestartsItsCountdownAndCountsEvenNothing) {
    const BuyResource action{&House(), 12000};
    // 12,000 units at 2 gold make 24,000, which leaves 16,000 of the 40,000.
    EXPECT_EQ(Offer(action), (Currency{CurrencyType::gold, 24000}));
    Execute(action);
    EXPECT_EQ(Gold(), 16000);
    EXPECT_EQ(House().StatsBase().currentValue.IntValue(), 12000);
    // Two factories use 2 units a second, so 12,000 units last 6,000 seconds. No time runs between
    // the purchase and this check, so the figure is exact.
    EXPECT_EQ(House().resourceTime, 6000);
    EXPECT_EQ(Bought(), 12000);
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kBoughtHouseResources),
              12000);

    // Buying nothing is not refused: it costs nothing and adds nothing, but it is still announced,
    // with an amount of 0.
    Execute(BuyResource{&House(), 0});
    EXPECT_EQ(Gold(), 16000);
    EXPECT_EQ(House().StatsBase().currentValue.IntValue(), 12000);
    ASSERT_EQ(told.size(), 2u);
    for (const auto& [purchase, amount] : {std::pair{told[0], 12000}, {told[1], 0}}) {
        EXPECT_EQ(purchase.kind, PlayerActionKind::buyResource);
        EXPECT_EQ(purchase.detail, Index(ResourceHouseType::House));
        EXPECT_EQ(purchase.amount, amount);
    }
}

// The counters take whole units as an int, but the record of bought resources adds up every unit.
TEST_F(BuyResourceTest, TheRecordKeepsEveryUnitOfAPurchaseBeyondAFloat) {
    // The units below cost 33,554,434 gold, far more than the record provides.
    UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::gold, 40000000});
    // Groups of three digits, the lowest first: 16,777,217. That is 2^24 + 1, the first whole
    // number a float cannot hold, so a detour through float would lose one unit.
    const std::array groups{217, 777, 16};
    const Number units(groups);
    Execute(BuyResource{&House(), units});
    // The record counts what was bought, not what fits, so the house's 30,000 does not limit it.
    EXPECT_EQ(MissionDataManager::Instance->recordData.boughtResource, units);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].units, units);
}

TEST_F(BuyResourceTest, RefusesAndChangesNothing) {
    // A missing house is answered with a refusal, so Check has to test the pointer before using
    // it.
    EXPECT_EQ(Check(BuyResource{nullptr, 10}).kind, Refusal::locked);
    // One unit too many: 20,001 at 2 gold cost 40,002, and the purse holds 40,000. The refusal
    // reports the whole price, not the 2 gold lacking.
    const BuyResource action{&House(), 20001};
    const Refusal refusal = Check(action);
    EXPECT_EQ(refusal.kind, Refusal::shortage);
    EXPECT_EQ(refusal.missing, (Currency{CurrencyType::gold, 40002}));
    // Execute is called in spite of the refusal and has to hold back by itself, without relying on
    // the caller to have checked.
    Execute(action);
    EXPECT_EQ(Gold(), 40000);
    EXPECT_EQ(House().StatsBase().currentValue.IntValue(), 0);
    EXPECT_EQ(Bought(), 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
