/*
 * Sends records holding values outside the game's tables along the path of a pulled one: to JSON
 * text, then through Snapshot::Parse and FromSnapshot. The first test hands the result to the
 * managers, plays and restarts before it looks; the second inspects the pulled record itself. Both
 * mix bad entries with good ones, so a loss of good data shows as well as a failure to load.
 */
#include "city/buildings/building_data_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "remote/record/firebase_user_data.hpp"
#include "services/database/snapshot.hpp"
#include "support/economy_fixture.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using StrayRecord = EconomyTest;

TEST_F(StrayRecord, ValuesOutsideTheTablesCostNothingElse) {
    FirebaseUserData sent;
    sent.SetupDefault("Mara");
    // The first two have tiers outside the tables; the third is ordinary and must come back with
    // its 4, 7, 3, 9 untouched.
    for (const GoldFactoryData& factory : {GoldFactoryData{.tier = 9, .upgradedNumber = {2'000'000'000, -5, 0, 0}},
                                           GoldFactoryData{.tier = -1, .currentCapacity = -7},
                                           GoldFactoryData{.tier = 1, .upgradedNumber = {4, 7, 3, 9}}})
        sent.goldMineData.listGoldFactory.push_back(std::make_shared<GoldFactoryData>(factory));
    sent.techsData.listCurrentTech = {
        std::make_shared<TechCard>(LevelCard{7}, 50, 600, CardTechType::decreaseFactoryTime), nullptr,
        std::make_shared<TechCard>(LevelCard::RARE, 20, 600, CardTechType::decreaseFactoryTime)};
    sent.techsData.listCardBuffStore = {std::make_shared<TechCardStore>(
        TechCardStore{.techData = std::make_shared<TechCard>(LevelCard::RARE, 2, 600, CardTechType{9})})};
    // The 4 in the last place is the main building's count and must survive its bad neighbours. A
    // count of two billion must give a price that reads as an overload, not one that has wrapped
    // round.
    sent.buildingData.upgradeNumber = {2'000'000'000, -3, 0, 0, 0, 4};
    sent.resourcesData.hospital = {ResourceType::food, -2, 500};
    sent.resourcesData.turbine.resourceType = ResourceType{9};
    sent.resourcesData.barriers[2] = {ResourceType{-1}, 3, 40};

    std::string error;
    auto pulled = FirebaseUserData::FromSnapshot(Snapshot::Parse(sent.ToJsonText()).value(), &error);
    ASSERT_TRUE(pulled) << error;
    // Handing over consumes the pulled record, so the checks below read the managers and not
    // pulled.
    std::move(*pulled).HandToManagers();
    SignIn();
    RunSeconds(10);
    Restart();

    const auto& factories = GoldFactoryDataManager::Instance->listFactories;
    ASSERT_EQ(factories.size(), 3u);
    for (const auto& factory : factories) EXPECT_GT(factory->factoryData->currentCapacity, 0);
    EXPECT_THAT(factories[2]->factoryData->upgradedNumber, ElementsAre(4, 7, 3, 9));
    // Of the current cards sent, the one of level 7 would add 50 and the null one has nothing to
    // add; 20 is the rare card alone.
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffTotal(), 20);
    EXPECT_TRUE(BuildingDataManager::Instance->UpgradePrice(CurrencyType::diamond, BuildingType::Barrack).IsOverLoad());
    EXPECT_EQ(BuildingDataManager::Instance->data.UpgradeNumber(BuildingType::MainBuilding), 4);
    const ResourcesData& resources = ResourcesDataManager::Instance->data;
    EXPECT_EQ(resources.turbine.resourceType, ResourceType::electric);
    EXPECT_THAT(resources.barriers[2], FieldsAre(ResourceType::iron, 3, Number(40)));
    ResourcesDataManager::Instance->RunBlood();
    EXPECT_EQ(BuffManager::IncreaseRegenEnergy.GetBuffTotal(), tables.bloodResStats.defaultEffect);
}

TEST_F(StrayRecord, AnUnknownKindCostsOnlyItsOwnEntry) {
    FirebaseUserData sent;
    sent.SetupDefault("Mara");
    sent.beautyData.listBeautyGifts = {{CardBeautyGiftType{3}, 8}, {CardBeautyGiftType::sapphire, 5}};
    sent.battleData.signalDatas[0]->type = SignalType{3};
    sent.dailyMissionData = {31, 200, 7, 12};

    std::string error;
    const auto pulled = FirebaseUserData::FromSnapshot(Snapshot::Parse(sent.ToJsonText()).value(), &error);
    ASSERT_TRUE(pulled) << error;
    // The gift of kind 3 goes and its neighbour stays. The signals keep their count of five, so a
    // bad kind there does not remove the slot.
    EXPECT_THAT(pulled->beautyData.listBeautyGifts, ElementsAre(FieldsAre(CardBeautyGiftType::sapphire, Number(5))));
    EXPECT_EQ(pulled->battleData.signalDatas.size(), 5u);
    EXPECT_THAT(pulled->dailyMissionData, FieldsAre(31, 200, 7, 12, testing::_));  // redrawn on load
}

}  // namespace
}  // namespace wk
