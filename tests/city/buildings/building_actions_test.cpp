/*
 * Puts up buildings and buys levels for them through Check, Offer and Execute, with prices that
 * SetUp writes into the shared tables so that the sums are easy to follow. Every test compares
 * three things: the purse, the stored levels and the actions announced to the listener. Refused
 * commands are executed as well, to show that Execute checks for itself and leaves all three as
 * they were.
 */
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/build_building.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/buy_construction_level.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum BuildingType;

// The main building's next level costs 100 diamonds, each one 10% more; the house's 40, with 20% more. The command
// record's ranks ask for one level, two, and so on.
class ConstructionsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        FirebaseCommonData& tables = PullSourceManager::commonData;
        tables.mainStats = {0, 1, 100, 10};
        tables.speedUpResStats = {{1000, 10, 2, 3, 40, 20}, 5, 1};
        tables.actionExp = 3;
        auto& ranks = tables.recordsStats[RecordManager::kCommand].mileStone;
        for (int rank = 0; rank < std::ssize(ranks); ++rank) ranks[rank] = {0, ToFloat(rank + 1)};
        // Buildings and resource houses start from their defaults, whatever the launch loaded, so
        // that levels and prices count from zero.
        BuildingDataManager::Instance->data = {};
        ResourcesDataManager::Instance->data.SetupDefault();
        UserAssetManager::Instance->data.currentExp = 0;
        Purse(CurrencyType::potion) = 60;
        Purse(CurrencyType::diamond) = 150;
        // The callback writes into this fixture, so it must be gone before the fixture is.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    // Gives the stored number itself, so a test can set a balance by assigning to it.
    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static int Balance(CurrencyType type) { return Purse(type).IntValue(); }
    static BuildingData& Buildings() { return BuildingDataManager::Instance->data; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(ConstructionsTest, ABuildingIsBuiltOnceForNothingButExperience) {
    EXPECT_FALSE(Check(BuildBuilding{Survivor}));
    Execute(BuildBuilding{Survivor});
    EXPECT_TRUE(BuildingDataManager::Instance->IsBuilt(Survivor));
    // Ten times the actionExp of 3 set above.
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 30);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::buildBuilding);
    EXPECT_EQ(told[0].detail, Index(Survivor));

    // The same building a second time is maxed, and Event cannot be built at all here. Neither may
    // add experience or announce an action.
    for (const auto& [type, refusal] : {std::pair{Survivor, Refusal::maxed}, {Event, Refusal::locked}}) {
        EXPECT_EQ(Check(BuildBuilding{type}).kind, refusal);
        Execute(BuildBuilding{type});
    }
    EXPECT_FALSE(BuildingDataManager::Instance->IsBuilt(Event));
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 30);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ConstructionsTest, ALevelIsBoughtForDiamondsOrHalfAsManyPotions) {
    const BuyConstructionLevel diamonds{MainBuilding, CurrencyType::diamond};
    EXPECT_EQ(Offer(diamonds), (Currency{CurrencyType::diamond, 100}));
    Execute(diamonds);
    EXPECT_EQ(Balance(CurrencyType::diamond), 50);
    EXPECT_EQ(Buildings().UpgradeNumber(MainBuilding), 1);
    // Ranks are counted from 0: one level meets the first rank, which asks for 1, but not the
    // second, which asks for 2.
    EXPECT_EQ(MissionDataManager::Instance->recordData.recordRanks[RecordManager::kCommand], 0);

    // The house waits for the main building.
    const BuyConstructionLevel potions{ResourceHouseType::House, CurrencyType::potion};
    // Half of the 40 diamonds that the first level costs, which takes the potions from 60 to 40.
    EXPECT_EQ(Offer(potions), (Currency{CurrencyType::potion, 20}));
    Execute(potions);
    EXPECT_EQ(Balance(CurrencyType::potion), 40);
    EXPECT_EQ(ResourcesDataManager::Instance->data.normalHouse.upgradeNumber, 1);
    // The next level costs 20% more, 48 diamonds, and half of that is 24 potions.
    EXPECT_EQ(Offer(potions), (Currency{CurrencyType::potion, 24}));

    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::upgradeBuilding);
    EXPECT_EQ(told[0].detail, Index(MainBuilding));
    // A house is announced under a kind of its own, because its detail is an index into another
    // enum and could be mistaken for a building.
    EXPECT_EQ(told[1].kind, PlayerActionKind::upgradeResHouse);
    EXPECT_EQ(told[1].detail, Index(ResourceHouseType::House));
}

TEST_F(ConstructionsTest, ALevelIsRefusedWithoutChangingAnything) {
    // Gold buys no level of the main building, and a house cannot be raised while the main
    // building is still at level 0. The 60 potions would cover the house's price of 20, so it is
    // the lock that refuses.
    const struct {
        BuyConstructionLevel action;
        Refusal::Kind refusal;
    } cases[] = {
        {{Barrack, CurrencyType::diamond}, Refusal::locked},  // not below the main building's level
        {{MainBuilding, CurrencyType::gold}, Refusal::locked},
        {{ResourceHouseType::House, CurrencyType::potion}, Refusal::locked},
    };
    for (const auto& [action, refusal] : cases) {
        EXPECT_EQ(Check(action).kind, refusal);
        Execute(action);
    }
    // One diamond below the price of 100.
    Purse(CurrencyType::diamond) = 99;
    const BuyConstructionLevel action{MainBuilding, CurrencyType::diamond};
    // The refusal names the whole price, not the single diamond that is lacking.
    EXPECT_EQ(Check(action).missing, (Currency{CurrencyType::diamond, 100}));
    Execute(action);
    EXPECT_EQ(Balance(CurrencyType::diamond), 99);
    EXPECT_EQ(Buildings().UpgradeNumber(MainBuilding), 0);
    EXPECT_EQ(Buildings().UpgradeNumber(Barrack), 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
