/*
 * Checks buying several factory levels in one action, from the offer through the refusal check to
 * the payment. The fixture appends one factory with known levels to the mine and fixes the price
 * tables, so every sum below can be worked out by hand. Effects are read from the purse, the
 * factory data, its running engine, the mission counters and the recorded player actions.
 */
#include "city/mine/buy_factory_levels.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

// A factory at speed level 3 and gold level 1, four levels into its first milestone of five, in a tier of ten
// speed levels and sixty gold levels.
class BuyFactoryLevelsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        FirebaseCommonData& tables = PullSourceManager::commonData;
        FactoriesStats& table = tables.factoriesStats;
        table.timeProcess = {8, 0.25f};
        table.typeUpgradeGoldCoeff = {1, 4, 1, 2};
        table.tierStats.fill({.exploitedGold = {100, 7}, .maxLevel = {10, 10, 60, 10}});
        tables.actionExp = 3;
        FactoryEngine& engine = GoldFactoryDataManager::Instance->AddAndRunFactory();
        engine.factoryData->upgradedNumber = {3, 0, 1, 0};
        // The levels were written into the data after the factory had been started, so it is
        // started again to run with them.
        engine.StartOperationOfFactory();
        Purse(CurrencyType::gold) = 1'000'000;
        Purse(CurrencyType::diamond) = 0;
        UserAssetManager::Instance->data.currentExp = 0;
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static const GoldFactoryData& Factory() { return *GoldFactoryDataManager::Instance->data.listGoldFactory.back(); }
    static const FactoryEngine& Engine() { return *GoldFactoryDataManager::Instance->listFactories.back(); }
    // The fixture's factory is the last one in the mine, so its slot follows from the count.
    static int Slot() { return GoldFactoryDataManager::Instance->NumberFactory() - 1; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(BuyFactoryLevelsTest, SellsWhatIsLeftAtItsPriceAndPaysTheMilestoneAndTheExperience) {
    const BuyFactoryLevels action{.slot = Slot(), .row = kSpeedUpgrade, .levels = 10};
    const FactoryLevelsOffer offer = Offer(action);
    // Ten levels are asked for, but speed stands at 3 of 10, so 7 are left to sell.
    EXPECT_EQ(offer.levels, 7);
    // Prices grow by 8 percent a level and are cut to whole gold before the next step. From 2000
    // at level 0 this gives 2518, 2719, 2936, 3170, 3423, 3696 and 3991 for levels 3 to 9,
    // together 22453. Rounding only the final sum would give a different price.
    EXPECT_EQ(offer.price.IntValue(), 22453);
    EXPECT_FALSE(Check(action));

    const FactoryLevelsBought bought = Execute(action);
    EXPECT_EQ(bought.levels, 7);
    // The factory goes from 4 levels in total to 11, which passes the milestone at five and no
    // other.
    EXPECT_EQ(bought.milestoneDiamonds, 2);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 1'000'000 - 22453);
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 2);
    EXPECT_EQ(Factory().upgradedNumber[kSpeedUpgrade], 10);
    // The running engine must already use the new level: 8 - 10 * 0.25 = 5.5 s.
    EXPECT_EQ(Engine().timeValue, 5.5f);
    // Experience and the mission counter go by levels and not by purchases: 7 * 3 = 21 here, and 7
    // below.
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 21);
    EXPECT_EQ(MissionDataManager::Instance->recordData.upgradeFactoryTimes, 7);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::upgradeFactoryLevels);
    EXPECT_EQ(told[0].detail, kSpeedUpgrade);
    EXPECT_EQ(told[0].amount, 7);
    EXPECT_EQ(told[1].kind, PlayerActionKind::mineDiamonds);
    EXPECT_EQ(told[1].amount, 2);
}

TEST_F(BuyFactoryLevelsTest, OnePurchasePaysEveryMilestoneItPassesAtTheDiscountedPrice) {
    BuffManager::DecreaseFactoryUpgradeMoney.SetBuffValue("test", 30);
    const BuyFactoryLevels action{.slot = Slot(), .row = kGoldUpgrade, .levels = 50};
    // This is the price after 30 percent off. Undiscounted, the same levels would cost about 1.24
    // million, more than the million in the purse.
    EXPECT_EQ(Offer(action).price.IntValue(), 864857);
    EXPECT_EQ(Execute(action).milestoneDiamonds, 2 + 3 + 4);
    // The total is now 54 levels, of which 19 still count after the three milestones just paid.
    EXPECT_EQ(GoldFactoryDataManager::MilestonesAt(GoldFactoryDataManager::LevelsOf(Factory())).totalUpgrade, 19);
}

TEST_F(BuyFactoryLevelsTest, RefusesAndChangesNothing) {
    const struct {
        BuyFactoryLevels action;
        Refusal::Kind refusal;
    } cases[] = {
        {{.slot = Slot() + 1, .row = kSpeedUpgrade}, Refusal::locked},
        {{.slot = -1, .row = kSpeedUpgrade}, Refusal::locked},
        {{.slot = Slot(), .row = kSpeedUpgrade, .levels = 0}, Refusal::maxed},
    };
    for (const auto& [action, refusal] : cases) EXPECT_EQ(Check(action).kind, refusal);

    Purse(CurrencyType::gold) = 10;
    const BuyFactoryLevels action{.slot = Slot(), .row = kDiamondUpgrade, .levels = 1};
    const Refusal shortage = Check(action);
    EXPECT_EQ(shortage.kind, Refusal::shortage);
    // What is reported as missing is the whole price, without subtracting the 10 gold in the
    // purse.
    EXPECT_EQ(shortage.missing, (Currency{CurrencyType::gold, Offer(action).price}));
    EXPECT_EQ(Execute(action).levels, 0);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 10);
    EXPECT_EQ(Factory().upgradedNumber[kDiamondUpgrade], 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
