#include "city/buildings/anim_build_tw_control.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/upgrade_factory_dialog.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "engine/widgets/button.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "story/guide/guide_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {
namespace {

using Kind = MainMissionContent;

// The first target must be in the city already; the later ones are on the screens that it leads to.
template <class First, class... Later>
void Guide(const First& first, const Later&... later) {
    FullSizePanelManager::Instance->ClosePanel();
    if (first && first->node().IsActiveInHierarchy())
        GuideManager::Instance->StartGuide({first->node(), later->node()...});
}

// Empty once the site has been built on.
Ref<MapSprite> BuildMark(const Node& plot) {
    const auto* site = plot.GetInChildren<AnimBuildTwControl>();
    return site ? site->buildSpriteRend : Ref<MapSprite>();
}

// Empty for slot -1, which is how the mine says that it has no such factory.
Ref<Click2dItem> Factory(int slot) {
    return slot < 0 ? Ref<Click2dItem>() : GoldMineControl::Instance->GetFactory(slot).buildingBtn;
}

void BuildFactoryGuide() {
    const auto& next = GoldMineControl::Instance->nextGoldFactory;
    Guide(next ? BuildMark(*next->worldSpace) : Ref<MapSprite>());
}

void UpgradeIndexGuide(int property) {
    Guide(Factory(GoldFactoryDataManager::MinUpgradeFactory(property)),
          GoldMineUpgradeDisplay::Instance->goldMineUpgrade[property]->upgradeBtn);
}

void UpgradeTierGuide(int tier) {
    const int slot = GoldFactoryDataManager::FirstFactoryAtTier(tier);
    if (slot >= 0)
        return Guide(Factory(slot), GoldMineUpgradeDisplay::Instance->upgradeBtn,
                     Dialog::UpgradeFactoryDialogI->improveBtn);
    NoticeText::Instance->ShowFlashText("main mission", "factory tier warning", {std::to_string(tier + 1)});
}

Ref<MapSprite> Tower() { return {}; }
void WorldMapGuide() { Guide(BotMainMenuControl::Instance->worldMapBtn); }
void CompanionsGuide() { Guide(UIMainMenuControl::Instance->beautyBtn); }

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

void MainMissionContent::GoTo(std::string_view key) {
    const auto [kind, number] = Split(key);
    if (kind == upgradeFactoryIndex)
        number < kFirstTierIndex ? UpgradeIndexGuide(number) : UpgradeTierGuide(number - kFirstTierIndex);
    if (kind == killZombie) KillZombiesGuide(number);
    for (const auto& [plainKind, guide] : kPlainGuides)
        if (kind == plainKind) guide();
}

void MainMissionContent::UpgradeAnyIndexGuide() {
    Guide(Factory(GoldFactoryDataManager::Instance->NumberFactory() - 1));
}
void MainMissionContent::UpgradeAnyTierGuide() { Guide(Factory(GoldFactoryDataManager::FirstFactoryNotFullTier())); }
void MainMissionContent::UpgradeAnyConstructionGuide() { Guide(Tower()); }
void MainMissionContent::BuyResourceGuide(ResourceHouseType) { Guide(Tower()); }
void MainMissionContent::WinSlotMachineGuide() { Guide(Tower()); }
void MainMissionContent::UpgradeSoldierGuide() { Guide(Tower()); }
void MainMissionContent::UpgradeHeroGuide() { Guide(Tower()); }
void MainMissionContent::CollectHeroGuide() { Guide(Tower()); }
void MainMissionContent::SpinFreeTechGuide() { Guide(Tower()); }
void MainMissionContent::SpinByDiamondTechGuide() { Guide(Tower()); }
void MainMissionContent::SpinTechGuide() { Guide(Tower()); }
void MainMissionContent::EarnFreeTurnGuide() { Guide(Tower()); }
void MainMissionContent::GovQuestionGuide() { Guide(UIMainMenuControl::Instance->govQuesBtn); }
void MainMissionContent::KillZombiesGuide(int) { WorldMapGuide(); }
void MainMissionContent::ZombieHuntGuide() { WorldMapGuide(); }
void MainMissionContent::RescueGuide() { WorldMapGuide(); }
void MainMissionContent::StealSourceGuide() { WorldMapGuide(); }
void MainMissionContent::DateBeautyGuide() { CompanionsGuide(); }
void MainMissionContent::GiftBeautyGuide1() { CompanionsGuide(); }

}  // namespace wk
