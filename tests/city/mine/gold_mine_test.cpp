/*
 * Checks the gold mine's curves and prices, and its production, collection, buffs and resets over
 * simulated time. Tests usually place factories in the mine's data with Own, and SignIn then
 * builds the running engines from that data, so Own comes first. RunSeconds advances production,
 * and results are read from the first engine, the mine's data and the balances. Restart and reset
 * tests go on using the same mine object.
 */
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/economy_fixture.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

// A cycle of 8 s yields 100 gold, never a diamond or a critical product; the container holds 3.
class GoldMine : public EconomyTest {
protected:
    // The table and mine references have default initializers, so they are bound before this body
    // runs, and the table is filled before any test signs in.
    GoldMine() {
        table.timeProcess = {8, 0.25f};
        table.baseDiamond = 1;
        table.diamondPercent = {0, 0.125f};
        table.goldCapacity = {3, 5};
        table.typeUpgradeGoldCoeff = {1, 4, 1, 2};
        table.tierStats.fill({.exploitedGold = {100, 7}, .maxLevel = {10, 10, 10, 10}});
    }

    // This adds only data and starts no engine. The factory is held by a shared pointer, so the
    // returned reference stays valid when the list grows.
    GoldFactoryData& Own(GoldFactoryData factory = {}) {
        return *mine.data.listGoldFactory.emplace_back(std::make_shared<GoldFactoryData>(factory));
    }
    FactoryEngine& First() const { return *mine.listFactories[0]; }
    int Waiting() const { return First().factoryData->currentCapacity; }
    static int Balance(CurrencyType type) { return UserAssetManager::Instance->Balance(type).IntValue(); }
    // A new player starts with 10000 gold, which is taken off so that only the mine's income is
    // left.
    static int Earned() { return Balance(CurrencyType::gold) - 10000; }

    FactoriesStats& table = tables.factoriesStats;
    GoldFactoryDataManager& mine = *GoldFactoryDataManager::Instance;
};

TEST_F(GoldMine, CurvesRoundHalvesToEvenAndStopAtTheTiersBounds) {
    SignIn();
    const struct {
        int level;
        float time, chance;
        int capacity;
    } cases[] = {{0, 8, 0, 3}, {1, 7.8f, 0.12f, 8}, {3, 7.2f, 0.38f, 18}, {10, 5.5f, 1.25f, 53}, {50, 5.5f, 1.25f, 53}};
    const GoldFactoryData factory;
    for (const auto& [level, time, chance, capacity] : cases) {
        EXPECT_EQ(factory.GetTimeFactory(level), time) << level;
        EXPECT_EQ(factory.GetValueDiamondPercent(level), chance) << level;
        EXPECT_EQ(factory.GetProductCapacity(level), capacity) << level;
    }
}

TEST_F(GoldMine, PricesGrowByTheTruncatedFifthMoreThanGold) {
    const GoldFactoryData factory{.upgradedNumber = {0, 1, 2, 0}};
    // The price growth is the gold growth times 1.2, cut to a whole percent: 10 gives 12, 3 gives
    // 3 and 7 gives 8. The case with 7 must stay last, because the checks after the loop use the
    // growth it leaves in the table.
    for (const auto& [growth, price] : {std::pair{10, 1120}, {3, 1030}, {7, 1080}}) {
        table.tierStats[0].exploitedGold[1] = growth;
        EXPECT_EQ(factory.GetUpgradedGoldAtLevel(1000, 1).IntValue(), price);
    }
    // Two gold levels at 7 percent give 100 * 1.07 * 1.07 = 114.49, cut to 114.
    EXPECT_EQ(factory.GetExploitedGoldFromBase().IntValue(), 114);
    EXPECT_EQ(factory.GetUpgradedGoldFromBase(kDiamondUpgrade).IntValue(), 8640);
    // Every level's price is cut before the next grows from it, so 1080 leads to 1166 and not
    // 1166.4.
    EXPECT_EQ(factory.GetTotalUpgradedGold(1000, 3).IntValue(), 1000 + 1080 + 1166);
}

TEST_F(GoldMine, CoefficientFollowsPurchasesAndTierUps) {
    Own({.upgradedNumber = {4, 7, 3, 9}});
    Own();
    Own({.upgradedNumber = {1, 0, 1, 0}});
    SignIn();
    EXPECT_EQ(mine.GoldMineCoeff(), 314);
    EXPECT_EQ(mine.MinUpgradeFactory(kDiamondUpgrade), 1);

    mine.data = {};
    Own({.tier = 1, .upgradedNumber = {10, 10, 10, 10}});
    SignIn();
    EXPECT_EQ(mine.GoldMineCoeff(), 230);
    EXPECT_TRUE(mine.IsUpgradeAble(0));
    // A tier is worth 100, and the 30 for full levels is lost on rising. From 230 the coefficient
    // goes to 300 and 400, and the third call changes nothing because the top tier is reached.
    for (const int coeff : {300, 400, 400}) {
        mine.UpgradeTier(First());
        EXPECT_EQ(mine.GoldMineCoeff(), coeff);
    }
    // The cycle is back at 8 s from the 5.5 s of level 10, so a tier-up takes the speed levels
    // back to zero.
    EXPECT_EQ(First().timeValue, 8);
    EXPECT_FALSE(mine.IsUpgradeAble(0));
    RunSeconds(8);
    EXPECT_EQ(Waiting(), 1);  // one task, however often it was started
}

TEST_F(GoldMine, FirstTwoPurchasesAdvanceTheStoryAndTheLastFillsTheMine) {
    SignIn();
    const TutorialDataManager& story = *TutorialDataManager::Instance;
    mine.AddAndRunFactory().factoryData->tier = 3;
    EXPECT_TRUE(story.CheckTut("Build_First_Factory"));
    EXPECT_FALSE(story.CheckTut("Build_Second_Factory"));
    while (mine.NumberFactory() < 57) mine.AddAndRunFactory().factoryData->tier = 3;
    EXPECT_TRUE(story.CheckTut("Build_Second_Factory"));
    // With 57 factories one site is still free. All of them are at the top tier, for which MinTier
    // answers 0 and the search for a lower one answers -1.
    EXPECT_FALSE(mine.IsMaxFactory());
    EXPECT_EQ(mine.MinTier(), 0);
    EXPECT_EQ(mine.FirstFactoryNotFullTier(), -1);

    mine.AddAndRunFactory().factoryData->tier = 1;
    EXPECT_EQ(mine.MinTier(), 1);
    EXPECT_EQ(mine.FirstFactoryAtTier(1), 57);
    // Site indexes end at 57, and an index beyond that is priced like the last site.
    EXPECT_EQ(mine.GetMoneyFactoryPrice(58, true), mine.GetMoneyFactoryPrice(57, true));
    EXPECT_THAT(mine.GetUnlockFactory(0), ElementsAre(0, 1));
}

TEST_F(GoldMine, FullContainerTakesNothingMoreAndPaysExactlyThatAfterARestart) {
    Own();
    SignIn();
    // Ten cycles pass, but the container stops at 3, and nothing is paid before it is collected.
    RunSeconds(80);
    EXPECT_EQ(Waiting(), 3);
    EXPECT_EQ(Earned(), 0);

    Restart();
    int payments = 0;
    First().OnGetMoneyFromFactory.AddUnowned([&](const auto&) { ++payments; });
    First().GetAllProducts();
    // The first call emptied the container, so the second neither pays nor notifies.
    First().GetAllProducts();
    EXPECT_EQ(Earned(), 300);
    EXPECT_EQ(payments, 1);
    RunSeconds(8);
    EXPECT_EQ(Waiting(), 1);
}

TEST_F(GoldMine, ProductionFollowsTheSpeedBuffAndTheTimeScale) {
    Own();
    SignIn();
    Time::SetScale(0);
    RunSeconds(20);
    EXPECT_EQ(Waiting(), 0);
    Time::SetScale(1);
    BuffManager::IncreaseFactorySpeed.SetBuffValue("test", 60);
    // With 60 percent more speed a cycle takes 8 / 1.6 = 5 s, so two are complete after 10 s. The
    // cycle already under way must speed up as well, or only one would be.
    RunSeconds(10.25f);
    EXPECT_EQ(Waiting(), 2);
}

TEST_F(GoldMine, BuffsAndCriticalHitsMultiplyAProduct) {
    // A rate above 100 percent always hits, which takes chance out of the diamond and the critical
    // gold.
    table.tierStats[0].increaseDiamondRate = table.tierStats[0].xGoldRate = 101;
    table.tierStats[0].xGoldValue = table.tierStats[0].xDiamondValue = 3;
    Own();
    SignIn();
    BuffManager::IncreaseFactoryDiamondValue.SetBuffValue("test", 2.9f);
    BuffManager::MultipleMinedGoldFactory.SetBuffValue("test", 1.5f);
    std::vector<bool> criticals;
    First().OnEarnMoney.AddUnowned([&](CurrencyType, bool isCrit) { criticals.push_back(isCrit); });
    RunSeconds(8);
    First().GetCurreny(CurrencyType::gold);
    First().StopOperationOfFactory();
    EXPECT_EQ(Balance(CurrencyType::diamond), 3);
    // The product of 100 is multiplied by the buff of 1.5 and the critical value of 3.
    EXPECT_EQ(Earned(), 450);
    EXPECT_THAT(criticals, ElementsAre(false, true));
}

TEST_F(GoldMine, AutoCollectPaysAtOnceAndResumesAfterARestart) {
    Own();
    SignIn();
    BuffManager::IncreaseFactoryAutoCollect.ResetBuff();  // even VIP 0 gives some
    // Each start sets the time anew instead of adding to it. The basic 180 s grow by the buff and
    // are cut to whole seconds: 33.3 percent gives 239.94, stored as 239. The case with 0 comes
    // last because the run below counts on 180 s.
    for (const auto& [buff, seconds] : {std::pair{33.3f, 239}, {50, 270}, {0, 180}}) {
        BuffManager::IncreaseFactoryAutoCollect.SetBuffValue("test", buff);
        mine.StartAutoCollect();
        EXPECT_EQ(mine.data.autoCollectTime, seconds);
    }
    RunSeconds(177);
    // 177 s hold 22 full cycles of 8 s at 100 gold each. Without collection the container would
    // have stopped at 3.
    EXPECT_EQ(Earned(), 2200);

    Restart();
    // Three seconds were left before the restart, so collecting is still on after 2.5 s and ends
    // with the next half second.
    RunSeconds(2.5f);
    EXPECT_TRUE(mine.isAutoCollect);
    RunSeconds(0.5f);
    EXPECT_FALSE(mine.isAutoCollect);
}

TEST_F(GoldMine, NothingOfTheOldGamePaysOrTicksAfterAReset) {
    Own({.productInContainer = {500, 5}, .currentCapacity = 2});
    mine.data.autoCollectTime = 100;
    SignIn();
    GameController::ResetLocalDataAndState();
    RunSeconds(20);
    // The old engines stay in the list until the next sign-in, so collecting from one is still
    // possible here and must not pay into the new game.
    First().GetAllProducts();  // the old city is still on screen
    SignIn();
    RunSeconds(20);
    EXPECT_EQ(Earned(), 0);
    EXPECT_EQ(mine.data.autoCollectTime, 0);
    EXPECT_EQ(mine.GoldMineCoeff(), 0);
    EXPECT_TRUE(mine.listFactories.empty());
}

}  // namespace
}  // namespace wk
