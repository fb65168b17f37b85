/*
 * Tests the arithmetic of the resource houses on their data alone, with no city on screen and with
 * small round tables. Stocks are written directly, time is charged through the world clock or run
 * second by second, and stocks, prices and buffs are read back. The later cases cover sums beyond
 * an int, a blood drain that is started twice or cut off by a reset, and the order in which the
 * wall uses up iron.
 */
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "support/economy_fixture.hpp"

namespace wk {
namespace {

using enum ResourceHouseType;
using testing::ElementsAre;

class ResourceHouses : public EconomyTest {
protected:
    // The tables are filled before signing in, so the session begins with these figures.
    ResourceHouses() {
        tables.speedUpResStats = {{1000, 10, 2, 3, 100, 10}, 5, 1};
        tables.bloodResStats = {{1000, 3, 10, 3, 100, 10}, 10, 2};
        tables.protectResStats = {1000, 10, 1, 3, 100, 10};
        SignIn();
    }

    static void BuyFactories(int count) {
        for (int i = 0; i < count; ++i) GoldFactoryDataManager::Instance->AddAndRunFactory();
    }
    // Const in spite of the writing, because data is a reference to the manager's own object. It
    // sets stocks past any capacity limit, which the test with huge amounts relies on.
    void FillAll(int amount) const {
        for (const auto type : kEnumValues<ResourceHouseType>) {
            for (ResourceHouseData& house : data.Houses(type)) house.currentValue = amount;
        }
    }
    // Of the last house of each kind.
    std::vector<int> Stocks() const {
        std::vector<int> stocks;
        for (const auto type : kEnumValues<ResourceHouseType>)
            stocks.push_back(data.Houses(type).back().currentValue.IntValue());
        return stocks;
    }

    // Bound once, when the fixture is built. The tests go on using these references after a
    // sign-in and a reset, so both must keep the same manager object.
    ResourcesDataManager& manager = *ResourcesDataManager::Instance;
    ResourcesData& data = manager.data;
};

TEST_F(ResourceHouses, UpgradesRaiseCapacityEffectAndPrice) {
    // The price is checked before each upgrade. It rises by a tenth each time, and potions cost
    // half the diamonds, both cut to whole numbers: 133 diamonds, 66 potions.
    for (const auto& [diamonds, potions] : {std::pair{100, 50}, {110, 55}, {121, 60}, {133, 66}}) {
        EXPECT_EQ(manager.UpgradeHousePrice(CurrencyType::diamond, Security).IntValue(), diamonds);
        EXPECT_EQ(manager.UpgradeHousePrice(CurrencyType::potion, Security).IntValue(), potions);
        data.UpgradeResourceHouse(Security);
    }
    EXPECT_EQ(manager.UpgradeHousePrice(CurrencyType::gold, Security).IntValue(), 0);
    // Four upgrades of 100 each have raised the tower's room from 1,000 to 1,400, and whatever
    // goes beyond that is dropped.
    ResourcesData::AddResourceValue(data.securities[2], 5000);
    EXPECT_EQ(data.securities[2].currentValue.IntValue(), 1400);
    EXPECT_EQ(ResourcesData::CalculateResourceCapacity(data.hospital, 2).IntValue(), 1666);

    data.UpgradeResourceHouse(Turbine);
    for (const auto type : {House, Turbine, Garage, Security}) data.SetEffectResHouse(type, true);
    data.SetEffectResHouse(Garage, false);
    // House gives 5 and the upgraded Turbine 6. Garage was switched off again, and Security adds
    // nothing to the speed.
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffTotal(), 11);
}

TEST_F(ResourceHouses, TimesRoundUpAndAreZeroWithoutADrain) {
    // 1,001 units at 10 a second need a 101st second for the last unit.
    for (const auto& [stock, drain, seconds] : {std::tuple{1001, 10, 101}, {1000, 10, 100}, {0, 10, 0}, {1000, 0, 0}})
        EXPECT_EQ(ResourcesData::MaxTimeHouse(stock, drain), seconds);
}

TEST_F(ResourceHouses, TimeAwayDrainsByFactoryExceptInTheHospital) {
    FillAll(1000);
    BuyFactories(2);
    WorldClockManager::InitTimeMainMenu(10);
    // Ten seconds with two factories: the speed houses lose 2 x 2 x 10 = 40, the iron houses 1 x 2
    // x 10 = 20, and the hospital 10 x 10 = 100 whatever the number of factories.
    EXPECT_THAT(Stocks(), ElementsAre(960, 960, 960, 900, 980, 980));
    BuyFactories(2);
    WorldClockManager::InitTimeMainMenu(10);
    // A clock that seems to run backwards changes nothing, and above all refills nothing.
    WorldClockManager::InitTimeMainMenu(-500);
    EXPECT_THAT(Stocks(), ElementsAre(880, 880, 880, 800, 940, 940));
}

TEST_F(ResourceHouses, HugeAmountsSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    FillAll(1'000'000'000);
    EXPECT_EQ(manager.TotalIron(), kMost);
    // Three billion gold, where an int would have stopped at two.
    EXPECT_EQ(manager.ResourcePrice(1'000'000'000, ResourceType::food), Number(std::vector{0, 0, 0, 3}));
    EXPECT_EQ(manager.ResourcePrice(-5, ResourceType::food), Number());
    BuyFactories(58);
    // A year is 31,536,000 seconds. At 2 units for each of 58 factories that makes about 3.7
    // billion, more than an int holds, and a wrapped product would leave a wrong stock.
    WorldClockManager::InitTimeMainMenu(365 * 86400);
    EXPECT_EQ(data.normalHouse.currentValue.IntValue(), 0);
    WorldClockManager::InitTimeMainMenu(kMost);
    EXPECT_THAT(Stocks(), testing::Each(0));
}

TEST_F(ResourceHouses, BloodDrainsBySecondsAndBuffsUntilItIsGone) {
    const Buff& regen = BuffManager::IncreaseRegenEnergy;
    manager.RunBlood();
    EXPECT_EQ(regen.GetBuffTotal(), 0);

    data.hospital.currentValue = 45;
    manager.RunBlood();
    // The second call must not start a second drain: four seconds at 10 take 40 and leave 5, where
    // two drains would have emptied the house.
    manager.RunBlood();
    RunSeconds(4);
    EXPECT_EQ(data.hospital.currentValue.IntValue(), 5);
    EXPECT_EQ(regen.GetBuffTotal(), 10);
    // Only 5 units are left for a drain of 10, so the stock stops at 0 and the buff ends with it.
    RunSeconds(1);
    EXPECT_EQ(data.hospital.currentValue.IntValue(), 0);
    EXPECT_EQ(regen.GetBuffTotal(), 0);

    data.hospital.currentValue = 45;
    manager.RunBlood();
    // The reset has to stop the running drain, or it would go on eating the stock that is filled
    // in afterwards.
    GameController::ResetLocalDataAndState();
    data.hospital.currentValue = 45;
    RunSeconds(2);
    EXPECT_EQ(data.hospital.currentValue.IntValue(), 45);
}

TEST_F(ResourceHouses, WallTakesIronFromBarriersFirst) {
    data.barriers[0].currentValue = data.barriers[1].currentValue = data.securities[0].currentValue = 30;
    // The first barrier gives its 30 and the second 20, which leaves 10 there and the tower's 30
    // untouched.
    manager.SubtractIron(50);
    EXPECT_EQ(data.barriers[1].currentValue.IntValue(), 10);
    EXPECT_EQ(manager.TotalIron(), 40);
    // Asking for more than there is empties the stocks and does not take them below zero.
    manager.SubtractIron(500);
    EXPECT_EQ(manager.TotalIron(), 0);
}

}  // namespace
}  // namespace wk
