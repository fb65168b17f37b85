/*
 * Checks the purchase of a gold factory site in either currency, with its unlock level, its order
 * among the sites and its rewards. Offer, Check and Execute are called on the same action value,
 * and the fixture sets prices, purse and level so that the mine starts with no factory. Purchases
 * change the shared managers, so the steps within a test build on each other.
 */
#include "city/mine/buy_gold_factory.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

// The first site costs 1000 gold or 50 diamonds; the second 2000 or 80, and opens at level 5.
class BuyGoldFactoryTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        FirebaseCommonData& tables = PullSourceManager::commonData;
        tables.factoriesStats.factoryStats[0] = {{0, 1000}, {0, 50}, 0};
        tables.factoriesStats.factoryStats[1] = {{0, 2000}, {0, 80}, 5};
        tables.actionExp = 3;
        // The construction record's ranks ask for one factory, two, and so on.
        auto& ranks = tables.recordsStats[RecordManager::kConstruction].mileStone;
        // Ranks count from 0, so rank 0 asks for one factory and rank 1 for two.
        for (int rank = 0; rank < std::ssize(ranks); ++rank) ranks[rank] = {0, ToFloat(rank + 1)};
        // 1500 gold pays for the first site but not for the second, which the refusal test depends
        // on.
        Purse(CurrencyType::gold) = 1500;
        Purse(CurrencyType::diamond) = 100;
        UserAssetManager::Instance->data.level = 0;
        UserAssetManager::Instance->data.currentExp = 0;
        // The recorder holds a pointer to the fixture and must be taken off again in TearDown.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static int Owned() { return GoldFactoryDataManager::Instance->NumberFactory(); }
    static int ConstructionRank() {
        return MissionDataManager::Instance->recordData.recordRanks[RecordManager::kConstruction];
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(BuyGoldFactoryTest, PaysInEitherCurrencyRunsTheFactoryAndGrantsTheExperience) {
    const BuyGoldFactory action{0, CurrencyType::gold};
    EXPECT_EQ(Offer(action), (Currency{CurrencyType::gold, 1000}));
    // A Refusal converts to true only when something stands in the way, so false means the
    // purchase may go ahead.
    EXPECT_FALSE(Check(action));
    const FactoryEngine* engine = Execute(action);
    // Execute hands back the engine that the mine itself holds, not a separate one.
    EXPECT_EQ(engine, GoldFactoryDataManager::Instance->EngineAt(0));
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 500);
    EXPECT_EQ(Owned(), 1);
    // A purchase grants ten times actionExp: 10 * 3 = 30.
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 30);
    EXPECT_EQ(ConstructionRank(), RecordsData::kNoRank);  // the new factory is not counted yet
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::buyFactory);
    EXPECT_EQ(told[0].detail, 0);

    // The second site opens at level 5, so the level is raised before it can be bought.
    UserAssetManager::Instance->data.level = 5;
    const BuyGoldFactory second{1, CurrencyType::diamond};
    EXPECT_EQ(Offer(second), (Currency{CurrencyType::diamond, 80}));
    ASSERT_TRUE(Execute(second));
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 20);
    // The record is evaluated before the new factory is added. This second purchase therefore
    // finds one factory, which is enough for rank 0.
    EXPECT_EQ(ConstructionRank(), 0);
    EXPECT_EQ(told.back().detail, 1);
}

TEST_F(BuyGoldFactoryTest, RefusesAndChangesNothing) {
    const struct {
        BuyGoldFactory action;
        Refusal::Kind refusal;
    } cases[] = {
        {{1, CurrencyType::gold}, Refusal::locked},  // not the next site
        {{-1, CurrencyType::gold}, Refusal::locked},
        {{0, CurrencyType::diamond}, Refusal::none},
    };
    for (const auto& [action, refusal] : cases) EXPECT_EQ(Check(action).kind, refusal);

    // Paying with diamonds leaves the 1500 gold untouched for the shortage below, and clearing the
    // recorder leaves only what the refused purchase might announce.
    ASSERT_TRUE(Execute(BuyGoldFactory{0, CurrencyType::diamond}));
    told.clear();
    const BuyGoldFactory belowItsLevel{1, CurrencyType::gold};
    EXPECT_EQ(UnlockLevel(belowItsLevel), 5);
    // At level 0 both the level and the gold fall short, and the level is reported first. Only
    // once it is raised to 5 does the shortage show.
    EXPECT_EQ(Check(belowItsLevel).kind, Refusal::locked);
    UserAssetManager::Instance->data.level = 5;
    const Refusal shortage = Check(belowItsLevel);
    EXPECT_EQ(shortage.kind, Refusal::shortage);
    EXPECT_EQ(shortage.missing, (Currency{CurrencyType::gold, 2000}));
    // A refused purchase returns null, so callers have to test the pointer before using it.
    EXPECT_EQ(Execute(belowItsLevel), nullptr);
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 1500);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
