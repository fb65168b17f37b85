// The paying half of WeeklyMissionControl: the rows of the weekly tab, and the coffers.
#include <fmt/format.h>

#include "foundation/ads/ad_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/rewards/reward_messages.hpp"
#include "missions/views/mission_dialog.hpp"
#include "missions/views/weekly_mission_objs.hpp"
#include "missions/weekly/claim_weekly_rewards.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {
namespace {

NumberNotification& Notes() { return Dialog::MissionDialogI->notifControl; }
// The name is the key by which a note is added, watched and set, so these calls share this
// function.
std::string RowNote(int order) { return fmt::format("weekly mission{}", order); }
std::string CofferNote(int order) { return fmt::format("weekly reward{}", order); }

// -1 in the first week of play, which has none.
int CurrentRewardOrder() { return (WorldClockManager::totalWeek - 1) % DailyRewardData::kCofferCount; }
// Asks the same Check that guards the claim, so note and claim agree. An untaken coffer from an
// earlier week of the round also counts as waiting.
bool IsCofferWaiting(int order) { return !Check(ClaimWeeklyCoffer{order}); }

// Without `onClaim` the cards are only shown.
void ShowPackage(CardList cards, const Object* owner = nullptr, Action onClaim = {}) {
    // Owner and handler are captured by copy, as the callback must not depend on this function's
    // locals.
    const auto offer = [owner, onClaim] {
        if (!onClaim) return;
        Dialog::CardPackageViewDialogI->SetNormalBtnClaim();
        Dialog::CardPackageViewDialogI->normalBtn->onClick.Set(owner, onClaim);
    };
    Dialog::Instance->OpenCardPackageView(std::move(cards), CardPackageViewDialog::RewardTexts(), offer);
}

}  // namespace

void WeeklyMissionControl::InitRewards() {
    const char* tabNote = MissionDialog::tabNotes[MissionDialog::kWeeklyTab];
    for (int order = 0; order < DailyRewardData::kCofferCount; ++order) {
        ChestButton& coffer = *View().rewardCoffer[order];
        Notes().AddNote(CofferNote(order), {tabNote});
        // The captured reference is to the view's own chest, not to a loop variable that ends with
        // the pass.
        Notes().Watch(CofferNote(order), &coffer, [&coffer](int value) { coffer.SetWaiting(value > 0); });
        coffer.button->onClick.Add(this, [this, order] { OnClickCoffer(order); });
    }
    for (int order = 0; order < WeeklyMissionData::kMissionCount; ++order) {
        MissionRow& row = *View().weeklyMissionElement[order];
        Notes().AddNote(RowNote(order), {tabNote});
        Notes().Watch(RowNote(order), &row, [&row](int value) { row.SetHighlight(value > 0); });
        // Passes no claim handler, so this button is a preview in any state of the mission.
        // Claiming goes through activeBtn.
        row.rewardBtn->onClick.Add(this, [order] { ShowPackage(GetMissionReward(order)); });
    }
    OnWeeklyMissionChangeValue.Add(this, UpdateProcess);
    OnWeeklyMissionDone.Add(this, [this](int order) { UpdateActiveBtn(order); });
}

void WeeklyMissionControl::SetupDialog() {
    for (int order = 0; order < WeeklyMissionData::kMissionCount; ++order) {
        View().weeklyMissionElement[order]->SetDescript(Describe(order));
        UpdateActiveBtn(order);
        UpdateProcess(order);
    }
    // Sorted last, once each row shows its current state.
    View().SortListElements();
}

void WeeklyMissionControl::UpdateProcess(int order) {
    // A claimed mission shows an empty bar, though the record keeps its progress: 12 of 10 becomes
    // 0 of 10 on screen.
    const int shown = Data().isGetReward[order] ? 0 : Data().missionProcess[order];
    View().weeklyMissionElement[order]->SetProgress(shown, MileStone(order));
}

void WeeklyMissionControl::UpdateActiveBtn(int order) {
    const MissionRow& row = *View().weeklyMissionElement[order];
    const bool isWaiting = IsRewardWaiting(order);
    // The note's watcher, set in InitRewards, highlights the row, and the tab's note is named as
    // its parent.
    Notes().SetNoteValue(RowNote(order), isWaiting ? 1 : 0);
    // Claimed is tested first because a claimed mission is no longer waiting either, and would
    // otherwise fall through to the go-to button.
    if (Data().isGetReward[order]) {
        row.SetGotRewardBtn();
    } else if (isWaiting) {
        row.SetHasRewardBtn();
        row.activeBtn->onClick.Add(this, [this, order] {
            // The first press only shows the cards; ClaimMission runs when the claim button in
            // that view is pressed.
            ShowPackage(GetMissionReward(order), this, [this, order] { ClaimMission(order); });
        });
    } else {
        row.SetNormalBtn();
        row.activeBtn->onClick.Add(this, [order] {
            Dialog::Instance->CloseAllCurrentDialogs();
            OnClickGotoBtn(order);
        });
    }
}

void WeeklyMissionControl::ClaimMission(int order) {
    // Closed ahead of the check, so the view goes away even if the claim is refused.
    Dialog::Instance->OnClickCloseDialog();
    const ClaimWeeklyMission action{order};
    if (Check(action)) return;  // the week may have ended while the cards were on show
    Execute(action);
    // Sets up the whole list, not just this row, because a claim can change the sorting.
    SetupDialog();
}

void WeeklyMissionControl::UpdateCoffers() {
    for (int order = 0; order < DailyRewardData::kCofferCount; ++order) {
        const bool isWaiting = IsCofferWaiting(order);
        Notes().SetNoteValue(CofferNote(order), isWaiting ? 1 : 0);
        // Two meanings of waiting meet here: isWaiting says the coffer can be claimed, while
        // kWaiting is the picture for one whose week has not come. If the current coffer is 1,
        // coffer 0 is taken and 1 is not, the pictures are open, closed, waiting, waiting.
        const auto due = isWaiting ? WeeklyMissionObjs::kClosed : WeeklyMissionObjs::kOpen;
        View().SetCoeffImage(order, order > CurrentRewardOrder() ? WeeklyMissionObjs::kWaiting : due);
    }
}

void WeeklyMissionControl::OnClickCoffer(int order) {
    if (!IsCofferWaiting(order)) return ShowPackage(GetWeeklyReward());
    ShowPackage(GetWeeklyReward(), this, [this, order] {
        // Compared when claim is pressed, not when the cards open, so a coffer whose week has
        // passed meanwhile takes the video path. Later coffers never get here, as they are not
        // waiting.
        if (order == CurrentRewardOrder())
            OnClickGetReward(order);
        else
            OfferMissedCoffer(order);
    });
}

void WeeklyMissionControl::OfferMissedCoffer(int order) {
    const auto watch = [order] {
        // Each step starts in the callback of the one before: the dialog closes, the video is
        // requested, and the ad's callback claims. Until then the coffer stays unclaimed and can
        // be offered again.
        Dialog::Instance->OnClickCloseDialog(
            [order] { AdManager::ShowRewardAd([order] { OnClickGetReward(order); }); });
    };
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, watch] {
        SetupMissedReward(*Dialog::NormalSmallDialogI);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kVideo]->onClick.Set(this, watch);
    }));
}

void WeeklyMissionControl::OnClickGetReward(int order) {
    const ClaimWeeklyCoffer action{order};
    // Checked again because time has passed since the offer, above all after a video; a coffer
    // taken in the meantime is not paid twice.
    if (Check(action)) return;
    PlaySound("chest_open");
    Execute(action);
    // Pressing claim for the current coffer leaves the card view open, but after a video it may be
    // gone, so it is closed only if it is still there.
    if (Dialog::CheckOpeningDialog(*Dialog::CardPackageViewDialogI)) Dialog::Instance->OnClickCloseDialog();
    // Runs after the claim is marked, so the note drops to 0 and the chest is drawn open.
    UpdateCoffers();
}

}  // namespace wk
