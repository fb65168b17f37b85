/*
 * Runs the tier raise as a plain action, without tapping through a dialog: Offer gives the price,
 * Check the refusal and Execute the change. The fixture sets up one factory that is ready to be
 * raised, and a listener collects the player actions that are announced. Results are read from the
 * purse, the factory and that list. Ready puts factory and purse back, so several cases can share
 * one session.
 */
#include "city/mine/raise_factory_tier.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

// A factory with its four levels at their highest of one, and 250 gold and 2 diamonds waiting in its container. A
// tier costs 5000 gold, 20 potions and 3 diamonds.
class RaiseFactoryTierTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        FactoriesStats& table = PullSourceManager::commonData.factoriesStats;
        table.timeProcess = {8, 0.25f};
        // Each tier gets the same figures, so the factory meets the same table after the raise as
        // before it.
        table.tierStats.fill({.exploitedGold = {100, 7}, .maxLevel = {1, 1, 1, 1}, .moneyUpgrade = {5000, 20, 3}});
        GoldFactoryDataManager::Instance->AddAndRunFactory();
        Ready();
        // Added last, so that nothing announced during the set-up lands in the list.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    // The callback holds a pointer to this fixture, so it has to go before the fixture does.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static void Ready() {
        // Assigning the whole object also returns the fields not named here to their defaults.
        // That undoes the tier which one of the refusal cases sets to the maximum.
        Factory() = {.upgradedNumber = {1, 1, 1, 1}, .productInContainer = {250, 2}, .currentCapacity = 2};
        Purse(CurrencyType::gold) = 10000;
        Purse(CurrencyType::potion) = 50;
        Purse(CurrencyType::diamond) = 10;
    }
    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static int Balance(CurrencyType type) { return Purse(type).IntValue(); }
    static GoldFactoryData& Factory() { return *GoldFactoryDataManager::Instance->data.listGoldFactory.back(); }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(RaiseFactoryTierTest, PaysAllThreeTakesInTheContainerAndStartsAfreshAtTheNextTier) {
    const RaiseFactoryTier action{0};
    EXPECT_THAT(Offer(action),
                testing::ElementsAre(Currency{CurrencyType::gold, 5000}, Currency{CurrencyType::potion, 20},
                                     Currency{CurrencyType::diamond, 3}));
    EXPECT_FALSE(Check(action));

    Execute(action);
    // The container is paid out on top of the price: 10000 - 5000 + 250 = 5250 gold.
    EXPECT_EQ(Balance(CurrencyType::gold), 10000 - 5000 + 250);
    EXPECT_EQ(Balance(CurrencyType::potion), 30);
    EXPECT_EQ(Balance(CurrencyType::diamond), 10 - 3 + 2);
    EXPECT_EQ(Factory().tier, 1);
    EXPECT_THAT(Factory().upgradedNumber, testing::Each(0));
    EXPECT_EQ(Factory().currentCapacity, 0);
    EXPECT_EQ(GoldFactoryDataManager::Instance->listFactories[0]->timeValue, 8);
    // Two announcements in a fixed order, the diamonds from the container first and then the tier.
    // The ASSERT guards the indexing below.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::mineDiamonds);
    EXPECT_EQ(told[0].amount, 2);
    EXPECT_EQ(told[1].kind, PlayerActionKind::upgradeFactoryTier);
    EXPECT_EQ(told[1].detail, 0);
}

TEST_F(RaiseFactoryTierTest, RefusesAndChangesNothing) {
    // Only slot 0 exists, and a slot without a factory counts as locked.
    EXPECT_EQ(Check(RaiseFactoryTier{1}).kind, Refusal::locked);
    const struct {
        void (*change)();
        Refusal::Kind refusal;
    } cases[] = {
        {[] { Factory().upgradedNumber[kGoldUpgrade] = 0; }, Refusal::locked},
        {[] { Factory().tier = GoldFactoryDataManager::factoryTierMax; }, Refusal::maxed},
        {[] { Purse(CurrencyType::potion) = 19; }, Refusal::shortage},
    };
    // Each case starts from a factory that could be raised and spoils one condition, so the
    // refusal can have no other cause.
    for (const auto& [change, refusal] : cases) {
        Ready();
        change();
        // Read after the change, since one case alters the tier itself.
        const int tier = Factory().tier;
        EXPECT_EQ(Check(RaiseFactoryTier{0}).kind, refusal);
        Execute(RaiseFactoryTier{0});
        EXPECT_EQ(Factory().tier, tier);
        EXPECT_EQ(Factory().currentCapacity, 2);
        // In the potion case the gold alone would have sufficed, so this also shows that no part
        // of the price is taken before the whole is known to be there.
        EXPECT_EQ(Balance(CurrencyType::gold), 10000);
    }
    // Still the state of the last case, with 19 potions. The refusal names the full 20 of the
    // price, not the one potion lacking.
    EXPECT_EQ(Check(RaiseFactoryTier{0}).missing, (Currency{CurrencyType::potion, 20}));
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
