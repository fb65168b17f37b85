// The step of StoryControl that teaches fusing heavy tanks.
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/cards/heavy_tank_card_obj.hpp"
#include "battle/fusion/heavy_tank_up_tier_control.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/map_sprite.hpp"
#include "story/script/story_control.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {
namespace {

using story::CameraTo, story::Say;
using tut::Assistant, tut::kBeast, tut::kCommander;
using enum tut::Side;

constexpr int kCardsToPick = 3;

}  // namespace

void StoryControl::IntroOpenUpStarHero() {
    BuildingManager* barrack = ConstructionManager::GetBuilding(BuildingType::Barrack);
    if (!barrack || !barrack->body) return;
    const auto toBarrack = [barrack] { CameraTo(barrack->node().WorldPosition()); };
    const auto onTankTab = [] { BarrackUpgradeDisplay::Instance->SetupArmiesTab(false); };
    Play({TutorialData::upgradeStarHero,
          {{Say(kBeast, Left, {"d13_0"})},
           {Say(kCommander, Right, {"d13_1"})},
           {Say(Assistant(), Left, {"d13_2", "d13_3"})},
           {Say(kBeast, Right, {"d13_4"}), toBarrack},
           {tut::FocusClick2dAction{barrack->body.Get()}, onTankTab},
           {tut::FocusBtnAction{BarrackUpgradeDisplay::Instance->heavyTankManager->fuseTankBtn.Get()}}}},
         Then(&StoryControl::IntroUpStarHero));
    FullSizePanelManager::Instance->ClosePanel();
}

// Built from the fusion screen as it is now: its first cards are a source and the two materials it asks for. With
// fewer tanks there is nothing to fuse, and the step is over.
void StoryControl::IntroUpStarHero() {
    HeavyTankUpTierControl& fusion = *HeavyTankUpTierControl::Instance;
    const auto record = [] { TutorialDataManager::Instance->AddDoneTut(TutorialData::upgradeStarHero); };
    if (std::ssize(fusion.listHeavyTanksUpgrade) < kCardsToPick) return record();
    std::vector<TutorialElement> elements;
    for (int i = 0; i < kCardsToPick; ++i)
        elements.push_back({tut::FocusBtnAction{fusion.listHeavyTanksUpgrade[i]->cardBtn.Get()}});
    elements.push_back({tut::FocusBtnAction{fusion.fuseTankBtn.Get()}});
    Play({TutorialData::upgradeStarHero, std::move(elements)}, record);
}

}  // namespace wk
