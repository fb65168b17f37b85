// The step of StoryControl that teaches fusing heavy tanks.
#include <array>

#include "battle/army/battle_data_manager.hpp"
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/cards/heavy_tank_card_obj.hpp"
#include "battle/fusion/fuse_tanks.hpp"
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

// The list is sorted by level, so a stronger tank of another kind may come first; pressing a card that the screen has
// just hidden would leave the player stuck.
bool FirstCardsFuse(const HeavyTankUpTierControl& fusion) {
    if (std::ssize(fusion.listHeavyTanksUpgrade) < kCardsToPick) return false;
    BattleDataManager& army = *BattleDataManager::Instance;
    const TankOrder source = army.TankAt(TankPosition{0}).order;
    std::array isFree{true, true};
    for (int i = 1; i < kCardsToPick; ++i) {
        const std::optional<int> slot = SlotFor(source, army.TankAt(TankPosition{i}).order, isFree);
        if (!slot) return false;
        isFree[*slot] = false;
    }
    return true;
}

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

// Built from the fusion screen as it is now: its first card is the source and the next two the materials it asks for.
// When they are not, there is nothing to show, and the step is over.
void StoryControl::IntroUpStarHero() {
    HeavyTankUpTierControl& fusion = *HeavyTankUpTierControl::Instance;
    const auto record = [] { TutorialDataManager::Instance->AddDoneTut(TutorialData::upgradeStarHero); };
    if (!FirstCardsFuse(fusion)) return record();
    std::vector<TutorialElement> elements;
    for (int i = 0; i < kCardsToPick; ++i)
        elements.push_back({tut::FocusBtnAction{fusion.listHeavyTanksUpgrade[i]->cardBtn.Get()}});
    elements.push_back({tut::FocusBtnAction{fusion.fuseTankBtn.Get()}});
    Play({TutorialData::upgradeStarHero, std::move(elements)}, record);
}

}  // namespace wk
