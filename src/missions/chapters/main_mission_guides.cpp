/*
 * Takes the player to the place where a mission is done. GoTo splits the key and picks a go-to by
 * its kind. Those in the city end in Guide, which closes the open panel and starts a guide over
 * one or more targets; those on the world map end in WorldMapGuide, which stores the marker and
 * loads the scene. Screens that a guide will pass through are set to the right tab or row before
 * it starts.
 */
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/upgraded_construction_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/upgrade_factory_dialog.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/resources/resource_house_manager_base.hpp"
#include "companions/cards/beauty_card_obj.hpp"
#include "companions/scene/beauty_scene.hpp"
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "companions/scene/list_beauties_panel.hpp"
#include "engine/core/random.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/store/item_store_manager.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "story/guide/guide_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "worldmap/map/world_map_control.hpp"

namespace wk {
namespace {

using Kind = MainMissionContent;
using MapTarget = Ref<Click2dItem>;  // empty when the city has no such thing

// The first target must be in the city already; the later ones are on the screens that it leads to.
template <class First, class... Later>
void Guide(const First& first, const Later&... later) {
    // Closed even when the first target turns out to be missing, so the player then just sees the
    // city.
    FullSizePanelManager::Instance->ClosePanel();
    // Only the first target is tested. The later ones may still be hidden, but they must exist,
    // because their nodes are read here, before the player has opened their screens.
    if (first && first->node().IsActiveInHierarchy())
        GuideManager::Instance->StartGuide({first->node(), later->node()...});
}

MapTarget Tower(BuildingType type) { return *ConstructionManager::GetBuilding(type)->body; }

// The barrack opens on the tab that the mission is about.
void ArmyGuide(bool isSoliderTab) {
    // Without a barrack display the tab is left as it is, and the player is still led to the
    // building.
    if (BarrackUpgradeDisplay::Instance) BarrackUpgradeDisplay::Instance->SetupArmiesTab(isSoliderTab);
    Guide(Tower(BuildingType::Barrack));
}

// A plot without a build control gives an empty target, which Guide passes over.
MapTarget BuildMark(const Node& plot) {
    const auto* site = plot.GetInChildren<AnimBuildTwControl>();
    return site ? MapTarget(*site->buildSpriteRend) : MapTarget();
}

// Slot -1 is how the mine says that it has no such factory.
MapTarget Factory(int slot) { return slot < 0 ? MapTarget() : GoldMineControl::Instance->GetFactory(slot).buildingBtn; }

MapTarget FirstHouse(ResourceHouseType type) { return ConstructionManager::GetHouse(type).body; }

// Points to the build mark on the plot, not to the body that Tower uses.
void BuildBuildingGuide(BuildingType type) { Guide(BuildMark(*ConstructionManager::GetBuilding(type)->ground)); }

void BuildFactoryGuide() {
    const auto& next = GoldMineControl::Instance->nextGoldFactory;
    Guide(next ? BuildMark(*next->worldSpace) : MapTarget());
}

// The property picks both the factory and the button: property 2 leads to the factory from
// MinUpgradeFactory(2), then to button 2 of the upgrade display.
void UpgradeIndexGuide(int property) {
    Guide(Factory(GoldFactoryDataManager::MinUpgradeFactory(property)),
          GoldMineUpgradeDisplay::Instance->goldMineUpgrade[property]->upgradeBtn);
}

void UpgradeTierGuide(int tier) {
    // The slot is tested here, although Factory accepts -1, so that the player is told why there
    // is nowhere to go. The notice counts tiers from 1: tier 0 is shown as 1.
    if (const int slot = GoldFactoryDataManager::FirstFactoryAtTier(tier); slot >= 0)
        Guide(Factory(slot), GoldMineUpgradeDisplay::Instance->upgradeBtn, Dialog::UpgradeFactoryDialogI->improveBtn);
    else
        NoticeText::Instance->ShowFlashText("main mission", "factory tier warning", {std::to_string(tier + 1)});
}

void UpgradeConstructionGuide(ConstructionType construction) {
    UpgradedConstructionManager& list = *UpgradedConstructionManager::Instance;
    const int row = list.GetIndexConstruction(construction);
    // Returns before Guide is reached, so the open panel stays open when the construction is not
    // in the list.
    if (row < 0) return;
    // The list is moved to the row before the guide starts, since the second step points to that
    // row's button. The first step is the main building, whichever construction is meant.
    list.SetPosInList(row);
    Guide(Tower(BuildingType::MainBuilding), list.listUpgradeLvTw[row]->twBtn);
}

// The world map opens on the marker of the mission. Its button unlocks with the story's first line-up, so until then
// the go-to says so instead of leading nowhere.
void WorldMapGuide(std::string_view reason, int order) {
    // Leaves before anything is changed: the marker keeps its value and the open dialogs stay.
    if (!BotMainMenuControl::Instance->worldMapBtn->IsInteractable())
        return NoticeText::Instance->ShowFlashText("main mission", "world map locked");
    // Set before the scene is loaded. It is static, so it outlasts the city scene and can be read
    // in the next one.
    WorldMapControl::orderObjRS = order;
    Dialog::Instance->CloseAllCurrentDialogs();
    LoadSceneManager::LoadScene(SceneName::WorldMap, true, {}, reason);
}

// Any of the ten camps, or the first ten cities.
int AnyOfTen() {
    constexpr int kTen = 10;
    return Random::Range(0, kTen);
}

void CompanionsGuide() { Guide(UIMainMenuControl::Instance->beautyBtn); }

// The kinds whose key has no number. Diamonds are found by chance, so mining them has no go-to.
constexpr auto kPlainGuides = std::to_array<std::pair<std::string_view, void (*)()>>({
    {Kind::buildFactory, BuildFactoryGuide},
    {Kind::winSlotMachine, Kind::WinSlotMachineGuide},
    {Kind::upgradeSolidersInBarrack, Kind::UpgradeSoldierGuide},
    {Kind::upgradeHeavyTankInBarrack, Kind::UpgradeHeroGuide},
    {Kind::spinFree, Kind::SpinFreeTechGuide},
    {Kind::zombieHunt, Kind::ZombieHuntGuide},
    {Kind::dateBeauty, Kind::DateBeautyGuide},
    {Kind::giftBeauty, Kind::GiftBeautyGuide1},
    {Kind::rescue, Kind::RescueGuide},
    {Kind::govQuestion, Kind::GovQuestionGuide},
    {Kind::stealSource, Kind::StealSourceGuide},
});

}  // namespace

// Numbers are cast to their enum unchecked, so keys must name real buildings, houses and levels. A
// kind with no branch and no table entry, such as exploitDiamond, does nothing and leaves the
// panel open.
void MainMissionContent::GoTo(std::string_view key) {
    const auto [kind, number] = Split(key);
    if (kind == buildBuilding) return BuildBuildingGuide(static_cast<BuildingType>(number));
    if (kind == upgradeBuilding) return UpgradeConstructionGuide(static_cast<BuildingType>(number));
    // The same number means another construction here than one line above: the cast to the enum is
    // what tells a house from a building.
    if (kind == upgradeResHouse) return UpgradeConstructionGuide(static_cast<ResourceHouseType>(number));
    if (kind == buyResource) return BuyResourceGuide(static_cast<ResourceHouseType>(number));
    if (kind == killZombie) return KillZombiesGuide(number);
    // upgradeFactoryIndex-2 goes to property 2, and upgradeFactoryIndex-10 to tier 0.
    if (kind == upgradeFactoryIndex)
        return number < kFirstTierIndex ? UpgradeIndexGuide(number) : UpgradeTierGuide(number - kFirstTierIndex);
    for (const auto& [plainKind, guide] : kPlainGuides)
        if (kind == plainKind) return guide();
}

// Slots count from 0, so with three factories this is slot 2. With none it is -1, which Factory
// turns into an empty target.
void MainMissionContent::UpgradeAnyIndexGuide() {
    Guide(Factory(GoldFactoryDataManager::Instance->NumberFactory() - 1));
}
void MainMissionContent::UpgradeAnyTierGuide() { Guide(Factory(GoldFactoryDataManager::FirstFactoryNotFullTier())); }
// No row is chosen, unlike in UpgradeConstructionGuide, as any construction will do.
void MainMissionContent::UpgradeAnyConstructionGuide() { Guide(Tower(BuildingType::MainBuilding)); }
void MainMissionContent::BuyResourceGuide(ResourceHouseType resourceHouse) { Guide(FirstHouse(resourceHouse)); }
void MainMissionContent::WinSlotMachineGuide() { Guide(Tower(BuildingType::Survivor)); }
void MainMissionContent::UpgradeSoldierGuide() { ArmyGuide(true); }
void MainMissionContent::UpgradeHeroGuide() { ArmyGuide(false); }
void MainMissionContent::CollectHeroGuide() { ArmyGuide(false); }
void MainMissionContent::SpinFreeTechGuide() {
    // Puts the treasure tab in front first, so that the button of the second step is on the screen
    // that the building leads to.
    ItemStoreManager::Instance->DisplayPanel(ItemStoreManager::kTreasureTab);
    Guide(Tower(BuildingType::TechCenter), LuckyTreasureControl::Instance->researchBtn);
}
void MainMissionContent::SpinByDiamondTechGuide() {
    ItemStoreManager::Instance->DisplayPanel(ItemStoreManager::kTreasureTab);
    // Differs from the free spin only in the button of the last step.
    Guide(Tower(BuildingType::TechCenter), LuckyTreasureControl::Instance->spinByDiamondBtn);
}

void MainMissionContent::SpinTechGuide() {
    ItemStoreManager::Instance->DisplayPanel(ItemStoreManager::kTreasureTab);
    // Stops at the building, leaving the kind of spin to the player.
    Guide(Tower(BuildingType::TechCenter));
}

// The store opens on the tab it showed last, so the packages' tab is put in front first.
void MainMissionContent::EarnFreeTurnGuide() {
    GiftStoreControl::Instance->DisplayContentReward(GiftStoreControl::kTechGiftTab);
    // The second step takes the first video package, so that list must not be empty.
    Guide(Tower(BuildingType::Gift), TechGiftControl::Instance->videoRewardPgObjs[0].packageBtn);
}
void MainMissionContent::GovQuestionGuide() { Guide(UIMainMenuControl::Instance->govQuesBtn); }
void MainMissionContent::KillZombiesGuide(int level) {
    // Markers are numbered through all rounds, so the level is multiplied by the spots in a round
    // to reach its first one: level 0 gives 0, level 2 gives twice kSpotsPerRound.
    WorldMapGuide(WorldMapControl::FocusZombieRS, level * ObjectOnMapInfor::kSpotsPerRound);
}
void MainMissionContent::ZombieHuntGuide() { WorldMapGuide(WorldMapControl::FocusPvPRS, AnyOfTen()); }
void MainMissionContent::RescueGuide() { WorldMapGuide(WorldMapControl::FocusRescueRS, AnyOfTen()); }
void MainMissionContent::StealSourceGuide() { WorldMapGuide(WorldMapControl::FocusPlayerBuildingRS, AnyOfTen()); }
void MainMissionContent::DateBeautyGuide() { CompanionsGuide(); }
void MainMissionContent::GiftBeautyGuide1() {
    // This flag is all that sets gifting apart from dating, as both lead to the same button. It is
    // raised before the guide starts, and GiftBeautyGuide2 does not lower it.
    isGiftGuideNext = true;
    CompanionsGuide();
}

// In the companions' scene: her tile, then the gift button of her preview.
void MainMissionContent::GiftBeautyGuide2() {
    const ListBeautiesPanel& list = *ListBeautiesPanel::Instance;
    // Taking the front of an empty list would be undefined, so with no companions nothing is
    // started.
    if (list.listSortId.empty()) return;
    const BeautyCardObj& first = list.GetCard(list.listSortId.front());
    // Calls the guide manager directly, so neither the closing of the panel nor the visibility
    // test in Guide takes place.
    GuideManager::Instance->StartGuide(
        {first.cardBtn->node(), FullSizePanelBeautySceneManager::Instance2->giftBtn->node()});
}

}  // namespace wk
