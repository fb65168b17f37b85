/*
 * Finds a marker and brings the camera to it, either for a caller that names its order or from the
 * player's choice in the panel. Both ways first load the marker's cell, then look the marker up,
 * select it and, where its lesson allows, set the finger pointer on it. Named searches glide there
 * and point on arrival; the panel's search jumps at once. currentSelectedObj ties these steps
 * together, and the chosen round and kind are kept in the player's preferences.
 */
#include "worldmap/map/search_world_map_panel.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/core/random.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/panel/back_key.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"

#include <fmt/format.h>

namespace wk {
namespace {

// The cell is made first, so that the marker can be found.
Vec2 Loaded(MapCoord coord) {
    const Vec2 position = WorldMapControl::ToWorld(coord);
    // A cell loads only once, so repeated searches add no second set of markers.
    WorldMapControl::Instance->CheckAndLoadSquare(position);
    return position;
}

// Spots and cities are pointed at once their lessons are over; camps always.
bool IsLearnt(std::string_view lesson) { return TutorialDataManager::Instance->CheckTut(lesson); }

// Rounds count from 0, so ten rounds give 9. An empty table gives 0 and not -1, which would put
// the upper bound of the clamps below the lower.
int LastRound() { return std::max(static_cast<int>(PullSourceManager::commonData.listRoundData.size()) - 1, 0); }

}  // namespace

void SearchWorldMapPanel::SearchZombie(int order) {
    // Kept as a statement of its own: as an argument of MoveTo it could be evaluated after the
    // marker lookup, which would then miss a cell not yet loaded. The other searches by order do
    // the same.
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosZombie(order));
    MoveTo(at, WorldMapControl::Instance->GetZombieTrans(order), IsLearnt(TutorialData::firstBattle));
}

void SearchWorldMapPanel::SearchPlayerBuilding(int idOrder) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosOfPlayerBuilding(idOrder));
    MoveTo(at, WorldMapControl::Instance->GetPlayerBuildingTrans(idOrder), IsLearnt(TutorialData::firstSteal));
}

void SearchWorldMapPanel::SearchRescueBuilding(int order) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosOfRescueBuilding(order));
    MoveTo(at, WorldMapControl::Instance->GetRescueBuildingTrans(order), true);
}

void SearchWorldMapPanel::SearchHuntZombieBuilding(int order) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosOfPvPBuilding(order));
    MoveTo(at, WorldMapControl::Instance->GetHuntZombieBuildingTrans(order), true);
}

// Each signal type leads to one kind of marker, and the order counts within that kind.
void SearchWorldMapPanel::SearchSignal(int order, SignalType type) {
    switch (type) {
        case SignalType::Battle: return SearchZombie(order);
        case SignalType::Pvp: return SearchHuntZombieBuilding(order);
        case SignalType::Rescue: return SearchRescueBuilding(order);
    }
}

void SearchWorldMapPanel::OnCreate() {
    searchPanel->SetActive(false);
    exitBtn->onClick.Add(this, [this] { searchPanel->SetActive(false); });
    // The key closes the panel only while it is open, as the condition says.
    BackKey::Add(
        this, BackKey::Rank::BottomSheet, [this] { return searchPanel->IsActive(); },
        [this] { searchPanel->SetActive(false); });
    searchBtn->onClick.Add(this, [this] { OnClickSearchBtn(); });
    levelSelectionSlider->onValueChanged.Add(this, [this](float) { UpdateLevelText(); });
    // The buttons move the slider and not the text, so the label follows through onValueChanged as
    // it does for a drag.
    levelSelectionBtn[0]->onClick.Add(this,
                                      [this] { levelSelectionSlider->SetValue(levelSelectionSlider->Value() - 1); });
    levelSelectionBtn[1]->onClick.Add(this,
                                      [this] { levelSelectionSlider->SetValue(levelSelectionSlider->Value() + 1); });
    for (int kind = 0; kind < kKinds; ++kind)
        typeSelectionBtn[static_cast<std::size_t>(kind)]->onClick.Add(this,
                                                                      [this, kind] { OnClickTypeSelectionBtn(kind); });
}

// No further than the last round, whatever the frontier says. The last search's round and kind come back.
void SearchWorldMapPanel::OnStart() {
    // The saved kind indexes typeSelectionBtn, so a value outside 0 to 3 is pulled back into range
    // before use.
    currentTypeSelection = std::clamp(PlayerPrefsManager::WorldMapTypeSearch(), 0, kKinds - 1);
    // With a frontier of 12 and ten rounds in the table, the slider ends at 9. The range is set
    // before the saved round is put in.
    levelSelectionSlider->SetRange(
        0, ToFloat(std::clamp(BattleDataManager::Instance->data.attackableZombie, 0, LastRound())));
    levelSelectionSlider->SetValue(ToFloat(PlayerPrefsManager::WorldMapLevelSearch()));
    // Called directly, so the first label does not depend on the slider reporting a change.
    UpdateLevelText();
}

// Rounds are shown from 1: a value of 4 on a slider ending at 9 reads (5/10).
void SearchWorldMapPanel::UpdateLevelText() {
    levelText->SetInserts(
        {fmt::format("({}/{})", ToInt(levelSelectionSlider->Value()) + 1, ToInt(levelSelectionSlider->Max()) + 1)});
}

void SearchWorldMapPanel::OpenSearchPanel() {
    PlaySound("moving_group_zombie");
    searchPanel->SetActive(true);
    DOTweenManager::ScaleOpen(*searchFrame);
    // Every button is toned again on opening, which also shows the kind restored in OnStart.
    for (int kind = 0; kind < kKinds; ++kind) Highlight(kind, kind == currentTypeSelection);
}

void SearchWorldMapPanel::OnClickTypeSelectionBtn(int kind) {
    // Otherwise the old button is turned blue before the new one turns gold, so one kind stays
    // lit.
    if (kind == currentTypeSelection) return;
    Highlight(currentTypeSelection, false);
    currentTypeSelection = kind;
    Highlight(kind, true);
}

void SearchWorldMapPanel::Highlight(int kind, bool isOn) {
    typeSelectionBtn[static_cast<std::size_t>(kind)]->SetTone(isOn ? ButtonTone::Gold : ButtonTone::Blue);
}

void SearchWorldMapPanel::OnClickSearchBtn() {
    PlaySound("01_ClickNext");
    searchPanel->SetActive(false);
    PlayerPrefsManager::SetWorldMapTypeSearch(currentTypeSelection);
    PlayerPrefsManager::SetWorldMapLevelSearch(ToInt(levelSelectionSlider->Value()));
    // For the other three kinds the choice is saved and the panel closes, but no search starts.
    if (currentTypeSelection == 0) SearchZombie();
}

// The slider is set from outside too, by the zombie spot panel's way to the frontier.
void SearchWorldMapPanel::SearchZombie() {
    const int round = std::clamp(ToInt(levelSelectionSlider->Value()), 0, LastRound());
    // Each round owns a run of kSpotsPerRound consecutive orders: round 0 starts at order 0, round
    // 1 at kSpotsPerRound. The random part picks one spot within the run.
    const int order = round * ObjectOnMapInfor::kSpotsPerRound + Random::Range(0, ObjectOnMapInfor::kSpotsPerRound);
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosZombie(order));
    Select(WorldMapControl::Instance->GetZombieTrans(order));
    if (currentSelectedObj && IsLearnt(TutorialData::firstBattle)) Point();
    CameraController::SetCamPosition(at, false);
}

// The glide takes time, so the finger is set on arrival, and only if this marker is still the
// selected one. A search begun meanwhile replaces the selection, and the older glide then points
// at nothing.
void SearchWorldMapPanel::MoveTo(Vec2 position, ObjectOnWorldMap* found, bool isPointed) {
    Select(found);
    CameraController::MoveCam(position, kMoveSpeed, false, WhileAlive(this, [this, found = Ref(found), isPointed] {
                                  if (isPointed && found && found == currentSelectedObj) Point();
                              }));
}

void SearchWorldMapPanel::Select(ObjectOnWorldMap* found) {
    // Must come before the assignment: it works on currentSelectedObj, and afterwards the finger
    // would stay on the old marker.
    TakeThePointerOff();
    currentSelectedObj = found;
}

// Needs a selected marker; both callers check for one first.
void SearchWorldMapPanel::Point() { NoticeEffectManager::Instance->SetFingerPointerWS(currentSelectedObj->node()); }

// Takes off only the finger. The selection itself stays, and with none selected nothing happens.
void SearchWorldMapPanel::TakeThePointerOff() {
    if (currentSelectedObj) NoticeEffectManager::Instance->SetOffFingerPointerWS(currentSelectedObj->node());
}

}  // namespace wk
