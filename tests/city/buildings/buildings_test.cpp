/*
 * Checks how building levels drive buffs, prices, upgrade requirements and the signal that the
 * city is complete. The tests write levels and done marks straight into the shared
 * BuildingDataManager, so no purchase is involved, and read the outcome through BuffManager,
 * ConstructionManager and a completion listener.
 */
#include "city/buffs/buff_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/economy_fixture.hpp"

namespace wk {
namespace {

using enum BuildingType;

class Buildings : public EconomyTest {
protected:
    BuildingDataManager& manager = *BuildingDataManager::Instance;
};

TEST_F(Buildings, EachFeedsItsOwnBuffEvenUnbuilt) {
    tables.barrackStats = tables.techStats = tables.survivorsStats = {1, 1};
    tables.benefitStats = tables.giftStats = tables.mainStats = {2, 1};
    manager.data.upgradeNumber = {0, 1, 2, 3, 4, 5};
    SignIn();
    // Each value is the first stat plus the level times the second: Survivor at level 2 gives 1 +
    // 2 * 1 = 3, Gift at level 4 gives 2 + 4 * 1 = 6. All six values differ, so a buff fed by the
    // wrong building would show.
    const std::tuple<BuildingType, Buff&, float> cases[] = {
        {Barrack, BuffManager::DecreaseArmyUpgradeMoney, 1},
        {TechCenter, BuffManager::IncreaseSpinSSRTechCard, 2},
        {Survivor, BuffManager::IncreaseVictorySlotMachineChance, 3},
        {Benefit, BuffManager::IncreaseRewardValueBenefit, 5},
        {Gift, BuffManager::IncreaseOnlineReward, 6},
        {MainBuilding, BuffManager::IncreaseWallHP, 7}};
    for (const auto& [type, buff, effect] : cases) {
        EXPECT_EQ(buff.GetBuffValue(EnumName(type)), effect);
        manager.data.UpgradeBuilding(type);
        EXPECT_EQ(buff.GetBuffValue(EnumName(type)), effect + 1);
    }
}

TEST_F(Buildings, UpgradesCostMoreAndWaitForTheirRequirement) {
    tables.mainStats = {0, 0, 100, 10};
    EXPECT_FALSE(ConstructionManager::IsEligibleUpgrade(Barrack));
    // The price grows by 10 percent a level and is cut to whole diamonds, so the fourth is 133 and
    // not 133.1.
    for (const int diamonds : {100, 110, 121, 133}) {
        EXPECT_EQ(manager.UpgradePrice(CurrencyType::diamond, MainBuilding).IntValue(), diamonds);
        EXPECT_TRUE(ConstructionManager::IsEligibleUpgrade(MainBuilding));
        manager.data.UpgradeBuilding(MainBuilding);
    }
    EXPECT_TRUE(ConstructionManager::IsEligibleUpgrade(Barrack));
    EXPECT_FALSE(ConstructionManager::IsEligibleUpgrade(ResourceHouseType::Security));
    manager.data.UpgradeBuilding(Barrack);
    EXPECT_TRUE(ConstructionManager::IsEligibleUpgrade(ResourceHouseType::Security));
    EXPECT_EQ(ConstructionManager::LevelConstruction(Honorable), 2);
}

TEST_F(Buildings, CityIsCompleteWithSevenAndTheTreeDoesNotCount) {
    int completions = 0;
    BuildingDataManager::OnAllDeaultBuilt.Add(&manager, [&] { ++completions; });
    // Event is the extra one here: these are already seven calls, so if it counted, the signal
    // would fire before MainBuilding is done.
    for (const auto type : {BuildingType::Event, Barrack, TechCenter, Honorable, Survivor, Benefit, Gift})
        manager.SetBuildingDoneData(type);
    EXPECT_EQ(completions, 0);
    manager.SetBuildingDoneData(MainBuilding);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(TutorialDataManager::Instance->CheckTut("Build_Tech_Building"));
}

}  // namespace
}  // namespace wk
