// The steps of StoryControl from the first rescue to the first theft: the companions, the gift store, the tank
// line-up, the first battle on the world map and the first robbery of a rival's city.
#include "battle/army/battle_data_manager.hpp"
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/cards/heavy_tank_card_obj.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/map_sprite.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "companions/scene/list_beauties_panel.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "story/props/mini_heli_control.hpp"
#include "story/script/story_control.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/top_bar/information_control.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/ui_canvas_world_map.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"
#include "worldmap/players/player_profile_manager.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"
#include "worldmap/visit/ui_other_user_map.hpp"
#include "worldmap/zombie_spot/infor_zombie_panel.hpp"

namespace wk {
namespace {

using story::CameraTo, story::PressBuy, story::Say, story::TapSite;
using tut::Assistant, tut::kBeast, tut::kCommander;
using enum tut::Side;

constexpr int kBeautySteps = 6;
constexpr int kBattleSteps = 8;
constexpr int kStealSteps = 11;
constexpr int kFirstRival = 0;

TutorialManager& Tutorials() { return *TutorialManager::Instance; }
void Record(const char* flag) { TutorialDataManager::Instance->AddDoneTut(flag); }

// A continuation whose scene did not come, or lacks its target, ends the step; the city starts it again.
template <class T>
bool IsHere(const T* singleton) {
    if (!singleton) Tutorials().DropTutorial();
    return singleton != nullptr;
}

}  // namespace

// The rescue

void StoryControl::IntroduceRescue() {
    Dialog::Instance->CloseAllCurrentDialogs();
    Play({TutorialData::introHeroRescue, {{Say(Assistant(), Left, {"d7_0"})}, {Say(kCommander, Right, {"d7_1"})}}},
         Then(&StoryControl::StartMiniHeliRun));
}

void StoryControl::StartMiniHeliRun() {
    FullSizePanelManager::Instance->ClosePanel();
    storyObjs->miniHeli->SetupAndRunHeli([] {
        Record(TutorialData::introHeroRescue);
        LoadSceneManager::LoadScene(SceneName::HeroRescue, true, {}, LoadSceneManager::DefaultReason);
    });
}

// The companions

void StoryControl::IntroBeautyDiscussion() {
    Play({TutorialData::introBeauty,
          {{Say(Assistant(), Left, {"d8_0", "d8_1"})},
           {Say(kCommander, Right, {"d8_2"})},
           {Say(Assistant(), Left, {"d8_3"})},
           {tut::FocusBtnAction{UIMainMenuControl::Instance->beautyBtn, Right}},
           {tut::CrossScene{}, GetNextIntroBeauty}},
          kBeautySteps},
         [] { Record(TutorialData::introBeauty); });
    FullSizePanelManager::Instance->ClosePanel();
}

void StoryControl::GetNextIntroBeauty() {
    const ListBeautiesPanel* list = ListBeautiesPanel::Instance.Get();
    if (!IsHere(list)) return;
    Tutorials().PlayContinueTut({{tut::FocusBtnAction{list->randomDateBtn, Left}}});
}

// The gift store

void StoryControl::StartIntroGiftStore() {
    BuildingManager* store = ConstructionManager::GetBuilding(BuildingType::Gift);
    if (!store) return;
    store->SetupForBuild();
    const auto showSite = [store] {
        store->ShowGround();
        CameraTo(store->node().WorldPosition());
    };
    const auto openStore = [this] {
        UIMainMenuControl::Instance->giftStoreBtn->SetActive(true);
        WallEnvManager::Instance->citizen1->giftPoint->isActive = true;
        OpenBarrack();
    };
    Play({TutorialData::buildGiftStore,
          {{Say(kCommander, Left, {"d9_0"})},
           {Say(Assistant(), Right, {"d9_1", "d9_2", "d9_3"})},
           {Say(kCommander, Left, {"d9_4"}), showSite},
           {TapSite(*store->ground)},
           {PressBuy()}}},
         openStore);
    FullSizePanelManager::Instance->ClosePanel();
}

// The line-up

// Without a tank there is no line-up to change: the step shows the empty tab, and is over.
void StoryControl::OpenBarrack() {
    BotMainMenuControl::Instance->ActiveWorldMap(true);
    BuildingManager* barrack = ConstructionManager::GetBuilding(BuildingType::Barrack);
    if (!barrack || !barrack->body) return;
    BarrackUpgradeDisplay& display = *BarrackUpgradeDisplay::Instance;
    const auto toBarrack = [barrack] { CameraTo(barrack->node().WorldPosition()); };
    std::vector<TutorialElement> elements{{tut::Wait{2}},
                                          {Say(kBeast, Left, {"d10_0", "d10_1"})},
                                          {Say(kCommander, Right, {"d10_2"})},
                                          {Say(kBeast, Left, {"d10_3"}), toBarrack},
                                          {tut::FocusClick2dAction{barrack->body.Get()}},
                                          {tut::FocusBtnAction{display.ArmiesTab(BarrackUpgradeDisplay::kTankTab)}}};
    if (!BattleDataManager::Instance->Tanks().empty())
        elements.push_back({tut::FocusBtnAction{display.heavyTankManager->changeTeamBtn}});
    Play({TutorialData::changeHeroTeam, std::move(elements)}, Then(&StoryControl::IntroChangeTeam));
    FullSizePanelManager::Instance->ClosePanel();
}

// Built once the tab shows its cards. A tank that a cut-short step has lined up already stays in: a press on its
// card would take it out.
void StoryControl::IntroChangeTeam() {
    HeavyTanksListDisplay& tanks = *BarrackUpgradeDisplay::Instance->heavyTankManager;
    std::vector<TutorialElement> elements;
    if (!tanks.listHeavyTanksUpgrade.empty() && tanks.listHeavyTanksUpgrade[0]) {
        if (!BattleDataManager::CheckInBattle(TankPosition{0}))
            elements.push_back({tut::FocusBtnAction{tanks.listHeavyTanksUpgrade[0]->cardBtn}});
        elements.push_back({tut::FocusBtnAction{tanks.changeTeamBtn}});
    }
    elements.push_back({tut::FocusBtnAction{InformationControl::Instance->backBtn, Right}});
    Play({TutorialData::changeHeroTeam, std::move(elements)}, Then(&StoryControl::FinishChangeTeam));
}

void StoryControl::FinishChangeTeam() {
    Record(TutorialData::changeHeroTeam);
    UIMainMenuControl::Instance->tank->SetActive(true);
    IntroBattle();
}

// The first battle

// Recorded only by a victory, so a lost battle brings the whole step back at the next entry into the city.
void StoryControl::IntroBattle() {
    Play({TutorialData::firstBattle,
          {{Say(kBeast, Left, {"d11_0"})},
           {Say(kCommander, Left, {"d11_1"})},
           {tut::FocusBtnAction{BotMainMenuControl::Instance->worldMapBtn, Right}},
           {tut::CrossScene{}, GetNextIntroBattle}},
          kBattleSteps});
}

// The first round is always open, and the panel remembers the last search's kind.
void StoryControl::GetNextIntroBattle() {
    const UICanvas1WorldMap* map = UICanvas1WorldMap::Instance.Get();
    const SearchWorldMapPanel* search = SearchWorldMapPanel::Instance.Get();
    if (!IsHere(map) || !IsHere(search)) return;
    const auto firstRound = [] {
        if (!SearchWorldMapPanel::Instance) return;
        SearchWorldMapPanel::Instance->OnClickTypeSelectionBtn(0);
        SearchWorldMapPanel::Instance->levelSelectionSlider->SetValue(0);
    };
    Tutorials().PlayContinueTut({{tut::FocusBtnAction{map->openSearchPanelBtn}, firstRound},
                                 {tut::FocusBtnAction{search->searchBtn}, GetNextIntroBattle2}});
}

void StoryControl::GetNextIntroBattle2() {
    const SearchWorldMapPanel* search = SearchWorldMapPanel::Instance.Get();
    if (!IsHere(search) || !IsHere(search->currentSelectedObj.Get())) return;
    Tutorials().PlayContinueTut({{tut::FocusClick2dAction{search->currentSelectedObj->body}},
                                 {tut::FocusBtnAction{InforZombiePanel::Instance->attackBtn}}});
}

// The first theft

void StoryControl::IntroStealSource() {
    Play({TutorialData::firstSteal,
          {{Say(kBeast, Left, {"d12_0"})},
           {Say(kCommander, Right, {"d12_1"})},
           {Say(kBeast, Left, {"d12_2", "d12_3"})},
           {Say(kCommander, Right, {"d12_4"})},
           {Say(kBeast, Left, {"d12_5", "d12_6"})},
           {tut::FocusBtnAction{BotMainMenuControl::Instance->worldMapBtn, Right}},
           {tut::CrossScene{}, GetNextIntroStealSource}},
          kStealSteps},
         [] { Record(TutorialData::firstSteal); });
}

// The city takes a tap, and its profile the visit, only once its profile has been read: the focus waits for both.
void StoryControl::GetNextIntroStealSource() {
    SearchWorldMapPanel* search = SearchWorldMapPanel::Instance.Get();
    if (!IsHere(search) || !IsHere(WorldMapControl::Instance.Get())) return;
    search->SearchPlayerBuilding(kFirstRival);
    const OtherBuildingWorldMapManager* rival = WorldMapControl::Instance->GetPlayerBuildingTrans(kFirstRival);
    if (!IsHere(rival)) return;
    Tutorials().PlayContinueTut({{tut::FocusClick2dAction{rival->body}},
                                 {tut::FocusBtnAction{Dialog::PlayerProfileDialogI->visitBtn}},
                                 {tut::CrossScene{}, GetNextIntroStealSource2}});
}

// A rival whose profile the host never gave is a stand-in, and no theft to learn on: the city asks again next time.
void StoryControl::GetNextIntroStealSource2() {
    const UIOtherUserMap* rivalCity = UIOtherUserMap::Instance.Get();
    if (!IsHere(rivalCity)) return;
    if (PlayerProfileManager::Instance->IsProfileUnread(PlayerProfileManager::currentPlayerId))
        return Tutorials().DropTutorial();
    Tutorials().PlayContinueTut({{tut::FocusBtnAction{rivalCity->stealBtn}}});
}

}  // namespace wk
