/*
 * Runs the radar dialog: it keeps one marker on the screen for each saved signal and a board for
 * the picked one. Events from BattleDataManager add, remove and finish signals, and listSignals
 * ties each marker to its signal. Markers move between signalTrans, where they show, and
 * signalAvailableTrans, the pool they are reused from. A tree of notes counts the done signals and
 * lights the dot on the radar's title. The board's button claims a done signal, travels to an
 * unfinished one, or offers more turns when none are left.
 */
#include "worldmap/signals/signal_dialog.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "city/overlay/ui_main_menu_control.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/notice/refusal_notice.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/ui_canvas_world_map.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/signals/claim_signal.hpp"
#include "worldmap/signals/signal_messages.hpp"
#include "worldmap/signals/signal_spots.hpp"

namespace wk {
namespace {

using SignalPtr = BattleDataManager::Signal;

constexpr float kPopDelay = 0.075f;
constexpr float kPopScale = 1.2f;
// Growing to 1.2 at 8 a second takes 0.15 seconds, and settling back to 1 at 2 a second takes 0.1.
constexpr float kGrowSpeed = 8;  // units of scale a second
constexpr float kSettleSpeed = 2;
constexpr float kBoardSeconds = 0.2f;
constexpr int kPlaceDraws = 12;

// Both tables are indexed by the signal's type, so their order must follow SignalType.
constexpr std::array<std::string_view, 3> kTypeNames{"Battle", "Pvp", "Rescue"};
constexpr std::array<const char*, 3> kMarkerNames{"battleSignal", "huntSignal", "rescueSignal"};

BattleDataManager& Army() { return *BattleDataManager::Instance; }

// The city's title is preferred to the world map's; with neither canvas alive the result is null,
// and the caller must allow for that.
Node* RadarTitle() {
    if (UIMainMenuControl::Instance) return UIMainMenuControl::Instance->radarTitle.Get();
    if (UICanvas1WorldMap::Instance) return UICanvas1WorldMap::Instance->radarTitle.Get();
    return nullptr;
}

}  // namespace

void Dialog::OpenSignalDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({SignalDialogI, Both([] { SignalDialogI->SetupOpenDialog(); }, onSetupDialog),
                Both([] { SignalDialogI->SetupCloseDialog(); }, onCloseDialog)});
}

// A battle signal on spot 7 gives "Battle7". The name follows orderOnMap, so a note must be
// removed before its signal is given another spot. The clamp keeps an unknown type inside the
// table.
std::string SignalDialog::NoteName(const BattleData::SignalData& signal) {
    return fmt::format("{}{}", kTypeNames[static_cast<std::size_t>(std::clamp(Index(signal.type), 0, 2))],
                       signal.orderOnMap);
}

// Static, so it can run without a dialog; it then leaves the title as it is.
void SignalDialog::UpdateSignalNote() {
    Node* title = RadarTitle();
    if (!title || !Dialog::SignalDialogI) return;
    const NumberNotification::Note* note = Dialog::SignalDialogI->notiControl.Find(kSignalNote);
    if (note && note->CurrentValue() > 0)
        NoticeEffectManager::Instance->SetNoticeIcon(*title);
    else
        NoticeEffectManager::Instance->SetOffNoticeIcon(*title);
}

void SignalDialog::OnCreate() {
    notiControl.AddNote(std::string(kSignalNote));
    notiControl.AddNote(std::string(kFirstOpenNote), {std::string(kSignalNote)});
    // Watched before the first value is set, so that the change to 1 below can already light the
    // title.
    notiControl.Watch(kSignalNote, this, [](int) { UpdateSignalNote(); });
    notiControl.SetNoteValue(kFirstOpenNote, 1);

    WorldClockManager::OnDayClockChangeTime.Add(this, [this](int seconds) { OnDayClockChangeTime(seconds); });
    BattleDataManager::OnSignalDataReadly.Add(this, [this] { RebuildSignals(); });
    BattleDataManager::OnAddSignal.Add(this, [this](const SignalPtr& signal) {
        AddSignal(signal);
        // Sorted here for a single new signal; RebuildSignals adds many and sorts once at the end.
        ResetSignalLayer();
    });
    BattleDataManager::OnRemoveSignal.Add(this, [this](const SignalPtr& signal) { RemoveSignal(signal); });
    BattleDataManager::OnSignalDone.Add(this, [this](const SignalPtr& signal) { SetDoneSignal(signal); });
    BattleDataManager::OnRadarLevelChange.Add(this, [this] { UpdateRadarLevel(); });
    BattleDataManager::OnRadarProcessChange.Add(this, [this] { UpdateRadarProcess(); });

    gotoBtn->onClick.Set(this, [this] { OnClickGotoBtn(); });
    inforBtn->onClick.Set(this, [this] {
        Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [] { SetupRadarInfo(*Dialog::NormalSmallDialogI); }));
    });
    HideBoard();
}

void SignalDialog::OnStart() {
    // Unlike the static events in OnCreate, these belong to the manager's own turn counter, so the
    // manager must exist by now.
    CooldownTurn& turns = Army().signalRadarDataControl;
    turns.OnTurnChange.Add(this, [this](int value) { OnSignalValueChange(value); });
    turns.OnTimeChange.Add(this, [this](int seconds) { OnSignalCdChange(seconds); });
}

// The sweep turns in real time, and only while it can be seen.
void SignalDialog::OnUpdate() {
    if (!isShown) return;
    // One turn in 3 seconds is 120 degrees a second, so a frame of 0.05 seconds turns it by 6. The
    // remainder keeps the angle between -360 and 0, where a float stays precise.
    sweepAngle = std::fmod(sweepAngle - 360 * Time::RealDelta() / kSweepSeconds, 360.0f);
    radarSearch->rotation = sweepAngle;
}

// The board and the markers

void SignalDialog::SetupOpenDialog() {
    // The flag is raised before anything else because the turn and countdown texts below are
    // written only while it is set.
    if (std::exchange(isShown, true)) return;
    // A pull or a reset replaces the record, and its signals with it.
    const auto& saved = Army().data.signalDatas;
    // Signals are compared by handle and in order, so a list of the same length with other
    // signals, or the same ones rearranged, is rebuilt too.
    const bool isStale =
        listSignals.size() != saved.size() || !std::ranges::equal(listSignals, saved, {}, &SignalOnMapStats::data);
    if (isStale) RebuildSignals();
    Army().CheckAndUpRadarLevel();
    HideBoard();
    ForgetSelection();
    // Read after CheckAndUpRadarLevel, so that a level gained there is already shown.
    UpdateRadarLevel();
    UpdateRadarProcess();
    OnSignalValueChange(Army().signalRadarDataControl.CurrentTurn());
    OnSignalCdChange(Army().signalRadarDataControl.CurrentCd());
    // The last day clock value is remembered while the radar is closed, so the text is right
    // without waiting for the next tick.
    resetTime->SetInserts({Master::ConvertSecond(daySecondsLeft)});

    int i = 0;
    for (Node* marker : signalTrans->Children()) {
        // Each marker is hidden at once, then waits its turn: the first 0.075 seconds, the sixth
        // 0.45.
        marker->SetScale(0);
        Start(PopInIE(*marker, ToFloat(++i) * kPopDelay));
    }
    notiControl.ResetNoteValue(kFirstOpenNote);
}

// The marker may be destroyed during either wait, so the reference is tested again after each.
Task SignalDialog::PopInIE(Ref<Node> marker, float delay) {
    co_await RealSeconds(delay);
    if (!marker) co_return;
    co_await tween::Scale(*marker, kPopScale, kPopScale / kGrowSpeed);
    if (!marker) co_return;
    co_await tween::Scale(*marker, 1, (kPopScale - 1) / kSettleSpeed);
}

void SignalDialog::SetupCloseDialog() {
    isShown = false;
    for (Node* marker : signalTrans->Children()) {
        // Closing may catch a marker in mid-pop; without the reset it would keep that size.
        Tweens::Kill(*marker);
        marker->SetScale(1);
    }
}

void SignalDialog::RebuildSignals() {
    for (const SignalOnMapStats& stats : listSignals) {
        // The notes go first, while the signals still have their old spots: AddSignal below draws
        // new ones, and the names change with them.
        notiControl.RemoveNote(NoteName(*stats.data));
        stats.obj->SetSelected(false);
        stats.obj->SetNotice(false);
        stats.obj->node().SetParent(*signalAvailableTrans);
    }
    listSignals.clear();
    HideBoard();
    ForgetSelection();
    // Without a manager there is nothing to show, and the radar stays empty.
    if (!BattleDataManager::Instance) return;
    UpdateRadarLevel();
    UpdateRadarProcess();
    OnSignalValueChange(Army().data.currentSignalTurn);
    OnSignalCdChange(Army().data.currentSignalCd);
    for (const SignalPtr& signal : Army().data.signalDatas) AddSignal(signal);
    ResetSignalLayer();
}

// A marker taken from the pool stays its child until SetupSignalOnMap moves it, so a second call
// before that would return the same one.
Signal& SignalDialog::TakeMarker() {
    const auto pool = signalAvailableTrans->Children();
    if (!pool.empty()) return *pool.front()->Get<Signal>();
    return signalAvailableTrans->AddChild("signal").Add<Signal>();
}

void SignalDialog::AddSignal(const SignalPtr& signal) {
    if (!signal) return;
    listSignals.push_back({TakeMarker(), signal});
    SetupSignalOnMap(listSignals.back());
}

void SignalDialog::SetupSignalOnMap(SignalOnMapStats& stats) {
    Signal& marker = *stats.obj;
    BattleData::SignalData& signal = *stats.data;
    marker.node().SetParent(*signalTrans);
    // The marker is already among the children of signalTrans here, so it is passed along to be
    // left out of the distances.
    marker.node().SetLocalPosition(FreePlace(marker.node()));
    marker.node().SetScale(1);
    marker.SetSignalDisplay(signal);
    marker.SetSelected(false);
    marker.SetNotice(signal.isDone);
    // The handler keeps the signal and not the stats: the list moves its elements when it grows or
    // loses one, so a reference to an element would go stale.
    marker.button->onClick.Set(this, [this, data = stats.data] {
        const auto found = std::ranges::find(listSignals, data, &SignalOnMapStats::data);
        if (found != listSignals.end()) OnClickSignalOnMap(*found);
    });
    // The spot must be drawn before NoteName is asked for, since it is part of the name.
    PlaceOnMap(signal);
    // A journey finds a marker by its kind.
    marker.node().SetName(kMarkerNames[static_cast<std::size_t>(std::clamp(Index(signal.type), 0, 2))]);
    const std::string note = NoteName(signal);
    notiControl.AddNote(note, {std::string(kSignalNote)});
    // A note's value counts the done signals on its spot, and a signal can be done before its
    // marker exists.
    if (signal.isDone) notiControl.ChangeNoteValue(note, 1);
}

// Anywhere on the screen, but clear of the other blips when a few draws can find such a place.
Vec2 SignalDialog::FreePlace(const Node& marker) const {
    const Vec2 half = signalTrans->Size() / 2;
    const auto clearance = [&](Vec2 at) {
        float nearest = std::numeric_limits<float>::max();
        for (const Node* other : signalTrans->Children())
            if (other != &marker) nearest = std::min(nearest, Distance(other->LocalPosition(), at));
        return nearest;
    };
    Vec2 best;
    // Below any distance, so the first draw is kept even if it falls right on another blip.
    float bestClearance = -1;
    for (int draw = 0; draw < kPlaceDraws && bestClearance < Signal::kSide; ++draw) {
        const Vec2 at{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
        if (const float clear = clearance(at); clear > bestClearance) {
            best = at;
            bestClearance = clear;
        }
    }
    return best;
}

void SignalDialog::PlaceOnMap(BattleData::SignalData& signal) const {
    // The held spots include the signal's own, so a new draw moves it whenever another candidate
    // is free. The result is written into the shared signal, not into a copy.
    const std::vector<int> held = Army().OrderSignalOnMap(signal.type);
    const SignalSpotRules rules{.attackableZombie = Army().data.attackableZombie,
                                .roundCount = static_cast<int>(PullSourceManager::commonData.listRoundData.size())};
    signal.orderOnMap = DrawSignalSpot(signal, held, rules);
}

// Lower on the radar is drawn later, over those above it.
void SignalDialog::ResetSignalLayer() {
    // Copied first, because setting sibling indices reorders the very children being walked. A
    // marker at y 200 gets a lower index than one at y -50.
    std::vector<Node*> markers(signalTrans->Children().begin(), signalTrans->Children().end());
    std::ranges::sort(markers, std::ranges::greater{}, [](const Node* marker) { return marker->LocalPosition().y; });
    for (int i = 0; i < std::ssize(markers); ++i) markers[static_cast<std::size_t>(i)]->SetSiblingIndex(i);
}

void SignalDialog::RemoveSignal(const SignalPtr& signal) {
    const auto found = std::ranges::find(listSignals, signal, &SignalOnMapStats::data);
    if (found == listSignals.end()) return;
    const std::string note = NoteName(*signal);
    Signal& marker = *found->obj;
    marker.SetSelected(false);
    marker.SetNotice(false);
    marker.node().SetParent(*signalAvailableTrans);
    if (selectingSignal && selectingSignal->data == signal) {
        HideBoard();
        ForgetSelection();
    }
    // Erased before the search below, so that the signal does not count as sharing a spot with
    // itself.
    listSignals.erase(found);
    // Two signals may share a spot when a band has no free one.
    const bool isShared = std::ranges::any_of(
        listSignals, [&note](const SignalOnMapStats& other) { return NoteName(*other.data) == note; });
    if (!isShared)
        notiControl.RemoveNote(note);
    else if (signal->isDone)
        notiControl.ChangeNoteValue(note, -1);
}

void SignalDialog::SetDoneSignal(const SignalPtr& signal) {
    const auto found = std::ranges::find(listSignals, signal, &SignalOnMapStats::data);
    if (found == listSignals.end()) return;
    found->obj->SetNotice(true);
    notiControl.ChangeNoteValue(NoteName(*signal), 1);
    // An open board still offers the journey, so it is drawn again with the claim button. A hidden
    // one is left hidden.
    if (selectingSignal && selectingSignal->data == signal && signalDetailPanel->IsActive()) ShowBoard();
}

void SignalDialog::OnClickSignalOnMap(const SignalOnMapStats& stats) {
    if (selectingSignal && selectingSignal->data == stats.data) return;
    // The old marker has to shrink before selectingSignal is overwritten, as that is the only link
    // to it.
    if (selectingSignal && selectingSignal->obj) selectingSignal->obj->SetSelected(false);
    selectingSignal = stats;
    ShowBoard();
    stats.obj->SetSelected(true);
}

void SignalDialog::ForgetSelection() {
    if (selectingSignal && selectingSignal->obj) selectingSignal->obj->SetSelected(false);
    selectingSignal.reset();
}

// Fills the board from the picked signal and lets it grow from nothing in 0.2 seconds. Any earlier
// tween is stopped first, or two would drive the same scale.
void SignalDialog::ShowBoard() {
    if (!selectingSignal) return;
    const BattleData::SignalData& signal = *selectingSignal->data;
    Node& board = *signalDetailPanel;
    Tweens::Kill(board);
    board.SetActive(true);
    boardHint->SetActive(false);
    board.SetScale(0);
    tween::Scale(board, 1, kBoardSeconds);

    // Clamped because it indexes two tables of rarities.
    const int rarity = std::clamp(signal.diffLevel, 0, 2);
    signalDesText->SetInserts(
        {std::string(ItemCardBase::rareLevelName[static_cast<std::size_t>(rarity)]),
         fmt::format("{}%", BattleDataManager::bonusRewardSignal[static_cast<std::size_t>(rarity)])});
    // The cards themselves carry the bonus, so the board shows what a claim grants.
    rewardsView->SetupRewards(BattleDataManager::SignalRewardCards(signal.diffLevel), false, false);
    gotoBtn->SetTone(signal.isDone ? ButtonTone::Gold : ButtonTone::Blue);
    gotoBtn->label->SetText("UI", signal.isDone ? "claim" : "active");
}

// Only the board is put away; the selection stays until ForgetSelection, so callers that want both
// gone call both.
void SignalDialog::HideBoard() {
    Tweens::Kill(*signalDetailPanel);
    signalDetailPanel->SetActive(false);
    boardHint->SetActive(true);
}

void SignalDialog::OnClickGotoBtn() {
    if (!selectingSignal) return;
    // The handle is copied because a claim removes the signal, and RemoveSignal then clears
    // selectingSignal.
    const SignalPtr signal = selectingSignal->data;
    if (signal->isDone) {
        HideBoard();
        if (const Refusal refusal = Check(ClaimSignal{signal})) return ShowRefusal(refusal);
        Execute(ClaimSignal{signal});
        return;
    }
    // Tested only for an unfinished signal, so a done one can be claimed with no turns left.
    if (Army().signalRadarDataControl.CurrentTurn() <= 0) return OfferTurns();
    // The journey gets its own copy, so it does not depend on what closing the dialog does to the
    // selection.
    const BattleData::SignalData where = *signal;
    Dialog::Instance->OnClickCloseDialog();
    GoToSignal(where);
}

// On the world map the search starts at once, by spot and kind together. From the city the map has
// to load first, and GoToSignalRS is handed to the loader. Other scenes do nothing.
void SignalDialog::GoToSignal(const BattleData::SignalData& signal) {
    switch (LoadSceneManager::CurrentScene()) {
        case SceneName::WorldMap: SearchWorldMapPanel::Instance->SearchSignal(signal.orderOnMap, signal.type); break;
        case SceneName::MainMenu:
            LoadSceneManager::LoadScene(SceneName::WorldMap, true, {}, WorldMapControl::GoToSignalRS);
            break;
        default: break;
    }
}

void SignalDialog::OfferTurns() {
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        SetBuyMoreTurn(*Dialog::NormalSmallDialogI, BattleDataManager::maxSignalRadar, Offer(BuySignalTurns{}).amount);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [] {
            // Asked again on the press, since the turns or the diamonds may have changed while the
            // offer stood open. After a refusal nothing is paid and the offer is not closed here.
            if (const Refusal refusal = Check(BuySignalTurns{})) return ShowRefusal(refusal);
            Execute(BuySignalTurns{});
            MusicGlobal::Instance->PlayBuySound();
            Dialog::Instance->OnClickCloseDialog();
        });
    }));
}

// The counters

void SignalDialog::UpdateRadarLevel() {
    const int level = Army().data.radarLevel;
    // Levels are stored from 0 and shown from 1, while three backgrounds take turns: a stored 4
    // reads as 5 and uses background 1.
    radarLevelText->SetInserts({std::to_string(level + 1)});
    radarMap->sprite = LoadSource::RadarSignalBg(level % 3);
}

void SignalDialog::UpdateRadarProcess() {
    // At least 1, so that the fraction below never divides by zero.
    const int target = std::max(BattleDataManager::totalSignalRadarUpLevel, 1);
    radarProcessImage->SetCount(Army().data.radarProcess, target);
    radarProcessImage->SetFraction(ToFloat(Army().data.radarProcess) / ToFloat(target));
}

// These three tick every second: their texts are written only while the radar is open, and on its opening.
void SignalDialog::OnSignalValueChange(int turns) {
    if (!isShown) return;
    signalNumberText->SetLiteral(fmt::format("{}/{}", turns, BattleDataManager::maxSignalRadar));
}

void SignalDialog::OnSignalCdChange(int seconds) {
    if (!isShown) return;
    // The countdown matters only with no turn left, so the turns are asked for here and the text
    // is hidden otherwise.
    const bool isWaiting = Army().signalRadarDataControl.CurrentTurn() <= 0;
    signalCdText->SetActive(isWaiting);
    if (isWaiting) signalCdText->SetLiteral(Master::ConvertSecond(seconds));
}

void SignalDialog::OnDayClockChangeTime(int seconds) {
    daySecondsLeft = seconds;
    if (isShown) resetTime->SetInserts({Master::ConvertSecond(seconds)});
}

}  // namespace wk
