/*
 * Links the special buildings to their table rows, buffs, upgrade slots and story steps, and
 * records what is built. When the buffs are initialised, the effects of the upgradeable buildings
 * are written to them; later, marking a building as built moves the story on and tells the
 * listeners.
 */
#include "city/buildings/building_data_manager.hpp"

#include <algorithm>

#include "city/buffs/buff_manager.hpp"
#include "city/buildings/upgrade_price.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

// In the order of their upgrade slots.
constexpr std::array kUpgradeable = {BuildingType::Barrack, BuildingType::TechCenter, BuildingType::Survivor,
                                     BuildingType::Benefit, BuildingType::Gift,       BuildingType::MainBuilding};

// The step of the story that is done once the building stands, if there is one.
const char* StoryStepOf(BuildingType type) {
    switch (type) {
        case BuildingType::Barrack: return "Build_Barrack";
        case BuildingType::TechCenter: return "Build_Tech_Building";
        case BuildingType::Gift: return "Build_Gift_Store";
        case BuildingType::MainBuilding: return "Build_Main_Building";
        // Null tells SetBuildingDoneData to leave the story alone.
        default: return nullptr;
    }
}

}  // namespace

void BuildingDataManager::OnCreate() {
    BuffManager::OnInitBuff.Add(this, [this] { InitBuff(); });
}

void BuildingDataManager::InitBuff() const {
    // Without this the buffs would hold no share from the buildings until their next upgrade.
    for (const BuildingType type : kUpgradeable) data.UpdateEffectBuilding(type);
}

const BuildingStats* BuildingDataManager::GetBuildingStats(BuildingType type) {
    const FirebaseCommonData& tables = PullSourceManager::commonData;
    switch (type) {
        case BuildingType::Barrack: return &tables.barrackStats;
        case BuildingType::TechCenter: return &tables.techStats;
        case BuildingType::Survivor: return &tables.survivorsStats;
        case BuildingType::Benefit: return &tables.benefitStats;
        case BuildingType::Gift: return &tables.giftStats;
        case BuildingType::MainBuilding: return &tables.mainStats;
        default: return nullptr;
    }
}

Buff* BuildingDataManager::BuffOf(BuildingType type) {
    switch (type) {
        case BuildingType::Barrack: return &BuffManager::DecreaseArmyUpgradeMoney;
        case BuildingType::TechCenter: return &BuffManager::IncreaseSpinSSRTechCard;
        case BuildingType::Survivor: return &BuffManager::IncreaseVictorySlotMachineChance;
        case BuildingType::Benefit: return &BuffManager::IncreaseRewardValueBenefit;
        case BuildingType::Gift: return &BuffManager::IncreaseOnlineReward;
        case BuildingType::MainBuilding: return &BuffManager::IncreaseWallHP;
        default: return nullptr;
    }
}

// The slot is the position in kUpgradeable, so Survivor gives 2. The counts in BuildingData are
// indexed by it, and reordering that array would hand stored upgrades to other buildings.
int BuildingDataManager::GetIndexUpgradeBuilding(BuildingType type) {
    const auto slot = std::ranges::find(kUpgradeable, type);
    return slot == kUpgradeable.end() ? 0 : static_cast<int>(slot - kUpgradeable.begin());
}

bool BuildingDataManager::IsAllDefaultBuilt() const { return std::ranges::all_of(data.isBuilt, std::identity{}); }

void BuildingDataManager::SetBuildingDoneData(BuildingType type) {
    // The event tree is not recorded here, so it neither moves the story nor raises an event.
    if (type == BuildingType::Event) return;
    data.isBuilt[Index(type)] = true;
    // The story step is added before OnTwBuild is raised, so its listeners find the step already
    // done.
    if (const char* step = StoryStepOf(type)) TutorialDataManager::Instance->AddDoneTut(step);
    OnTwBuild(type);
    // Tested after the flag is set, so that the building which completes the set raises the event.
    // A repeated call would raise it again; the check in Execute keeps that from happening there.
    if (IsAllDefaultBuilt()) OnAllDeaultBuilt();
}

Number BuildingDataManager::UpgradePrice(CurrencyType currencyType, BuildingType type) const {
    const BuildingStats* row = GetBuildingStats(type);
    // The price follows the upgrades already made, so the first upgrade is priced from a count of
    // 0.
    return row ? ConstructionUpgradePrice(*row, data.UpgradeNumber(type), currencyType) : Number();
}

}  // namespace wk
