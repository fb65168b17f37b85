/*
 * Runs the monthly event's panel: it shows the window's companion, its missions and its progress
 * rewards, and leads each claim from click to payment. The saved record is the shared state, and
 * the claims' Check functions turn it into button states and notes. A click opens a preview
 * dialog, whose button is wired to a claim method that checks again, executes and refreshes.
 * InitNote has to come before the first UpdatePanel, since it picks the notification object and
 * registers the names that the updates write to.
 */
#include "events/monthly/beauty_monthly_event_manager.hpp"

#include "companions/data/beauty_card.hpp"
#include "companions/data/beauty_stats.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/template.hpp"
#include "events/dialog/panel_event_control.hpp"
#include "events/monthly/claim_monthly_mission.hpp"
#include "events/monthly/claim_monthly_progress.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/util/master.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/views/mission_row.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

using Monthly = EventDataManager::BeautyMonthlyStats;

constexpr Vec2 kHighlightGrow{40, 40};
constexpr float kModelScale = 0.55f;

// Fetched anew on each call and returned by reference, so callers read the live record and not a
// copy.
EventData::BeautyMonthlyData& Record() { return EventDataManager::Instance->data.beautyMonthlyData; }
OnlEventsManager::OnlEvent& WindowEvent() { return OnlEventsManager::Instance->beautyMonthlyEvent; }

// These names are keys: InitNote registers them and the update methods set values under them, so
// both must build them here. Slot 2 gives "beauty event mission2".
std::string MissionNote(int slot) { return fmt::format("beauty event mission{}", slot); }
std::string ProgressNote(int step) { return fmt::format("progress reward{}", step); }
constexpr std::string_view kBeautyNote = "beauty reward";

std::array<TextData, 2> Texts() {
    return {TextData{"benefit reward", "benefit reward title"}, TextData{"benefit reward", "benefit reward content"}};
}

// Two lookups: the slot gives the kind of mission drawn for it, and the kind gives the milestone.
// If slot 1 holds kind 3, the target is missionMileStones[3].
int Target(int slot) { return Monthly::missionMileStones[Record().currentMissionOrder[slot]]; }

}  // namespace

void BeautyMonthlyEventManager::OnCreate() {
    // A change of window redraws the whole panel, while the mission events below carry a slot and
    // touch only that row.
    OnlEventsManager::OnBeautyMonthlyEventChange.Add(this, [this] { UpdatePanel(); });
    Monthly::OnMissionChangeValue.Add(this, [this](int slot) { UpdateProcess(slot); });
    Monthly::OnMissionDone.Add(this, [this](int slot) { UpdateActiveBtn(slot); });
    WindowEvent().OnTimeEventChange.Add(this, [this](int seconds) { OnResetTimeChange(seconds); });
}

void BeautyMonthlyEventManager::OnStart() {
    InitNote();
    InitPanel();
    UpdatePanel();
}

void BeautyMonthlyEventManager::ShowPanel() {
    FullSizePanel::ShowPanel();
    // The model's holder is a sibling of canvasUI and not its child, so each has to be switched by
    // itself.
    canvasUI->SetActive(true);
    beautyModelTrans->SetActive(true);
}

void BeautyMonthlyEventManager::HidePanel() {
    FullSizePanel::HidePanel();
    canvasUI->SetActive(false);
    beautyModelTrans->SetActive(false);
}

void BeautyMonthlyEventManager::InitNote() {
    // The claims' dots add up on the events dialog's monthly banner and the city's events button.
    std::vector<std::string> parents;
    // Without an events panel, notes keeps pointing at this object's own notifControl and parents
    // stays empty, so the notes have nothing above them to add up on.
    if (PanelEventControl::Instance) {
        notes = &PanelEventControl::Instance->notifControl;
        parents = {"beautyMonthlyBanner"};
    }
    // Captures parents by reference, so it may only be called within InitNote. The inner callback
    // outlives this method and therefore holds its own Ref to the element, tested before use.
    const auto watch = [this, &parents](const std::string& name, Node& element) {
        notes->AddNote(name, parents);
        notes->Watch(name, this, [held = Ref<Node>(&element)](int value) {
            if (!held) return;
            if (value != 0)
                NoticeEffectManager::Instance->SetHighlight(*held, kHighlightGrow);
            else
                NoticeEffectManager::Instance->SetOffHighlight(*held);
        });
    };
    for (int slot = 0; slot < kSlots; ++slot) watch(MissionNote(slot), missionElements[slot]->activeBtn->node());
    for (int step = 0; step < kProgressSteps; ++step) watch(ProgressNote(step), points[step]->node());
    watch(std::string(kBeautyNote), rewardBeautyBtn->node());
}

void BeautyMonthlyEventManager::InitPanel() {
    // Captures nothing: the id is read at the click, so the button follows a change of window
    // without being set again.
    nextBeautyBtn->onClick.Set(this, [] {
        GetCardPanel::Instance->ShowCard(std::make_shared<BeautyCard>(ToFloat(OnlEventsManager::nextBeautyEventId)));
        GetCardPanel::clickToGetCard = false;  // a look, not a gift
    });
    // The companion is handled as one more progress step, number 4, after the four chests.
    rewardBeautyBtn->onClick.Set(this, [this] { OnClickProgress(ClaimMonthlyProgress::kCompanion); });
    for (int step = 0; step < kProgressSteps; ++step)
        points[step]->onClick.Set(this, [this, step] { OnClickProgress(step); });
    // This button only previews the reward. It passes no callback, so no claim is offered;
    // claiming goes through the row's activeBtn.
    for (int slot = 0; slot < kSlots; ++slot)
        missionElements[slot]->rewardBtn->onClick.Set(
            this, [] { Dialog::Instance->OpenRewardViewDialog(MonthlyMissionReward(), Texts()); });
}

// The next companion too: once her window starts, the one after her is next.
void BeautyMonthlyEventManager::UpdatePanel() {
    ShowModel();
    const BeautyStats* next = BeautyCard::FindStats(OnlEventsManager::nextBeautyEventId);
    // An id without stats gives an empty name.
    nextBeautyNameText->SetInserts({next ? TableName(next->beautyName) : std::string{}});
    rewardBeautyBtn->icon->sprite = LoadSource::BeautySmallAva(OnlEventsManager::currentBeautyEventId);
    // Shows the time left at once instead of waiting for the next OnTimeEventChange.
    OnResetTimeChange(WindowEvent().currentTimeEvent);
    UpdateProgress();
    for (int slot = 0; slot < kSlots; ++slot) SetInforMissionElement(slot);
}

void BeautyMonthlyEventManager::ShowModel() {
    // The old model goes before the new one is looked up, so a companion without a model leaves
    // the holder empty and not showing the previous one.
    if (beautyModelTrans->ChildCount() > 0) beautyModelTrans->Child(0).Destroy();
    const Template* model = LoadSource::GetBeautyNormalModel(OnlEventsManager::currentBeautyEventId);
    if (!model) return;
    Node& shown = model->Instantiate(*beautyModelTrans);
    shown.placement = at::Bottom(0, 0);
    shown.SetScale(kModelScale);
}

// A new window's notes start from its own record, so leftovers of the last one pay nothing.
void BeautyMonthlyEventManager::UpdateProgress() {
    const int done = Record().DoneMissionNumber();
    // A Refusal counts as true when the claim is refused, so a note is 1 just while its reward can
    // be claimed.
    for (int step = 0; step < kProgressSteps; ++step)
        notes->SetNoteValue(ProgressNote(step), Check(ClaimMonthlyProgress{step}) ? 0 : 1);
    notes->SetNoteValue(kBeautyNote, Check(ClaimMonthlyProgress{ClaimMonthlyProgress::kCompanion}) ? 0 : 1);
    // The cast keeps this from being an integer division: two missions of five give 0.4, not 0.
    progressBarImage->SetFraction(static_cast<float>(done) / kSlots);
}

// Fills a whole row. Later events refresh only a part of it: UpdateProcess the value,
// UpdateActiveBtn the button and its note.
void BeautyMonthlyEventManager::SetInforMissionElement(int slot) {
    UpdateActiveBtn(slot);
    UpdateProcess(slot);
    missionElements[slot]->SetDescript(Monthly::Describe(Record().currentMissionOrder[slot]));
}

void BeautyMonthlyEventManager::UpdateProcess(int slot) {
    missionElements[slot]->SetProgress(Record().currentMissionValue[slot], Target(slot));
}

// Puts the row in one of three states from a single Check: maxed shows the reward as taken, no
// refusal offers the claim, and any other refusal sends the player off to do the mission.
void BeautyMonthlyEventManager::UpdateActiveBtn(int slot) {
    const MissionRow& row = *missionElements[slot];
    const Refusal refusal = Check(ClaimMonthlyMission{slot});
    notes->SetNoteValue(MissionNote(slot), refusal ? 0 : 1);
    if (refusal.kind == Refusal::maxed) return row.SetGotRewardBtn();
    if (!refusal) {
        row.SetHasRewardBtn();
        // The same button serves both open states, so each branch has to set its own click
        // handler.
        row.activeBtn->onClick.Set(this, [this, slot] { OnClickGetMissionRewardBox(slot); });
        return;
    }
    row.SetNormalBtn();
    // Taken by value at the refresh. A new window may draw another kind for this slot, and
    // UpdatePanel then binds the button again.
    const int kind = Record().currentMissionOrder[slot];
    row.activeBtn->onClick.Set(this, [this, kind] {
        ClosePanel();
        WeeklyMissionControl::OnClickGotoBtn(kind);
    });
}

void BeautyMonthlyEventManager::OnResetTimeChange(int seconds) {
    resetTimeText->SetInserts({Master::ConvertSecond(seconds)});
}

void BeautyMonthlyEventManager::OnClickGetMissionRewardBox(int slot) {
    Dialog::Instance->OpenRewardViewDialog(MonthlyMissionReward(), Texts(), WhileAlive(this, [this, slot] {
                                               // Checked when the dialog calls back, as the click
                                               // was bound earlier and the record may have changed
                                               // since. If refused, the cards are still shown but
                                               // without a claim button.
                                               if (Check(ClaimMonthlyMission{slot})) return;
                                               RewardViewDialog& view = *Dialog::RewardViewDialogI;
                                               view.normalBtn->SetActive(true);
                                               view.normalBtn->onClick.Set(this, [this, slot] { ClaimMission(slot); });
                                           }));
}

void BeautyMonthlyEventManager::ClaimMission(int slot) {
    // The preview closes first, because Execute opens the card reveal.
    Dialog::Instance->OnClickCloseDialog();
    const ClaimMonthlyMission action{slot};
    if (Check(action)) return;  // the window may have ended while the cards were on show
    Execute(action);
    // A claimed mission can open a progress reward, so the bar and the progress notes are
    // refreshed along with the row.
    UpdateProgress();
    UpdateActiveBtn(slot);
}

// Works for locked and claimed steps too: the player may look at any reward, and only a step that
// passes Check gets a claim button. The companion is shown in the card package dialog and the
// chests in the reward dialog, so offerClaim must wire the button of the same dialog that is
// opened below.
void BeautyMonthlyEventManager::OnClickProgress(int step) {
    const auto offerClaim = WhileAlive(this, [this, step] {
        if (Check(ClaimMonthlyProgress{step})) return;
        if (step == ClaimMonthlyProgress::kCompanion) {
            CardPackageViewDialog& view = *Dialog::CardPackageViewDialogI;
            view.SetNormalBtnClaim();
            view.normalBtn->onClick.Set(this, [this, step] { ClaimProgress(step); });
            return;
        }
        RewardViewDialog& view = *Dialog::RewardViewDialogI;
        view.normalBtn->SetActive(true);
        view.normalBtn->onClick.Set(this, [this, step] { ClaimProgress(step); });
    });
    if (step == ClaimMonthlyProgress::kCompanion)
        Dialog::Instance->OpenCardPackageView(MonthlyProgressReward(step), Texts(), offerClaim);
    else
        Dialog::Instance->OpenRewardViewDialog(MonthlyProgressReward(step), Texts(), offerClaim);
}

void BeautyMonthlyEventManager::ClaimProgress(int step) {
    Dialog::Instance->OnClickCloseDialog();
    const ClaimMonthlyProgress action{step};
    if (Check(action)) return;
    Execute(action);
    // The step is now maxed, so its note goes out. The mission rows do not depend on progress
    // claims and are left alone.
    UpdateProgress();
}

}  // namespace wk
