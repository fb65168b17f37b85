// The paying half of DailyMissionControl: a task's reward, Friday's doubling and the chests.
#include <fmt/format.h>

#include "city/buffs/buff_manager.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "missions/daily/claim_daily_rewards.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/views/daily_mission_objs.hpp"
#include "missions/views/mission_dialog.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

// Card package of each chest, indexed by chest number; the last chest has a package of its own.
constexpr std::array<int, DailyMissionData::kChestCount> rewardProcessIds{22, 22, 22, 23};
constexpr int kVideoFactor = 10;
constexpr char kTaskNote[] = "daily mission";

std::string ChestNote(int chest) { return fmt::format("reward process{}", chest); }
NumberNotification& Notes() { return Dialog::MissionDialogI->notifControl; }
OnlEventsManager::OnlEvent& FridayEvent() { return OnlEventsManager::Instance->dailyMissionEvent; }
bool IsFriday() { return FridayEvent().eventState == EventState::InEvent; }

}  // namespace

void DailyMissionControl::InitRewards() {
    const char* tabNote = MissionDialog::tabNotes[MissionDialog::kDailyTab];
    Notes().AddNote(kTaskNote, {tabNote});
    for (int chest = 0; chest < DailyMissionData::kChestCount; ++chest) {
        ChestButton& view = *View().rewardMileStonesBtns[chest];
        Notes().AddNote(ChestNote(chest), {tabNote});
        // UpdateNotesAndChests sets these notes to 1 or 0, and this watcher passes the change on
        // to the chest button, so the waiting state is not set there directly.
        Notes().Watch(ChestNote(chest), &view, [&view](int value) { view.SetWaiting(value > 0); });
        view.button->onClick.Add(this, [this, chest] { OnClickChest(chest); });
    }
    View().claimBtn->onClick.Add(this, [this] { OnClickClaimBtn(1); });
    View().adsBtn->onClick.Add(this, [this] { OnClickAdsBtn(); });
    BuffManager::IncreaseDailyMissionReward.OnBuffTotalChange.Add(this, [this] {
        if (isSystemStarted) UpdateReward();
    });
}

void DailyMissionControl::SetupFridayEvent() {
    const auto show = [] { View().SetFridayEvent(IsFriday()); };
    show();
    // This runs at every city entry; removing the old listener first keeps them from piling up.
    FridayEvent().OnTimeEventDone.Remove(this);
    FridayEvent().OnTimeEventDone.Add(this, show);
}

void DailyMissionControl::UpdateReward() {
    const CardList cards =
        CardPackage::GetTotalCardsInPackages(PullSourceManager::commonData.dailyMissionRewardStats.listNormalIds);
    // The buff total is a percentage on top of the base: 200 gives a factor of 3. It applies to
    // currency cards alone, the others stay as the package defines them.
    const float factor = 1 + BuffManager::IncreaseDailyMissionReward.GetBuffTotal() / 100;
    for (const CardPtr& card : cards)
        if (card->Kind() == CardKind::currency) card->coefficientValue *= factor;
    View().rewardsView->SetupRewards(cards, false, false);
}

// Redraws from the record and the done flag, so it has to run after either changes. The picture
// shows whether a chest was opened, the note whether it can be opened now.
void DailyMissionControl::UpdateNotesAndChests() const {
    Notes().SetNoteValue(kTaskNote, isDailyMissionDone ? 1 : 0);
    View().SetMissionAmount(Data().numberDailyMissionPassed, totalDailyMissionPerDay);
    for (int chest = 0; chest < DailyMissionData::kChestCount; ++chest) {
        View().rewardMileStonesBtns[chest]->SetPicture(LoadSource::Chest(Data().isGetRewardProcess[chest] ? 1 : 0));
        Notes().SetNoteValue(ChestNote(chest), Data().IsChestWaiting(chest) ? 1 : 0);
    }
}

// For a done task the video pays the claim ten times over. For an open one it completes the task,
// and the reward still has to be claimed. The choice is made at the click, so both callbacks test
// the state again when the video ends.
void DailyMissionControl::OnClickAdsBtn() {
    if (isDailyMissionDone)
        AdManager::ShowRewardAd(WhileAlive(this, [this] { OnClickClaimBtn(kVideoFactor); }));
    else
        AdManager::ShowRewardAd(WhileAlive(this, [this] { CompleteMission(); }));
}

// The same view that UpdateReward fills, so a claim grants the amounts on show.
RewardsView& DailyMissionControl::TaskReward() { return *View().rewardsView; }

void DailyMissionControl::PassTask() {
    // Counted before the next start, which reads the number for the day limit and the level: going
    // from 10 to 11 raises the level to 1, and going from 19 to 20 ends the day's tasks.
    ++Data().numberDailyMissionPassed;
    StartDailyMission(true);
}

void DailyMissionControl::OnClickClaimBtn(int xReward) {
    const ClaimDailyMission action{xReward};
    if (Check(action)) return;  // the day may have ended during the video
    if (Dialog::CheckOpeningDialog(*Dialog::MissionDialogI)) Dialog::Instance->OnClickCloseDialog();
    Execute(action);
}

// The contents can be looked at whatever the chest's state; the claim button is active only while
// the chest waits.
void DailyMissionControl::OnClickChest(int chest) {
    const auto offer = [this, chest] {
        KitButton& button = *Dialog::RewardViewDialogI->normalBtn;
        button.SetActive(Data().IsChestWaiting(chest));
        // Set and not Add, because the dialog is shared: a handler left from another chest would
        // otherwise fire as well.
        button.onClick.Set(this, [this, chest] { OpenChest(chest); });
    };
    Dialog::Instance->OpenRewardViewDialog(CardPackage::GetTotalCardsInPackage(rewardProcessIds[chest]),
                                           CardPackageViewDialog::RewardTexts(), WhileAlive(this, offer));
}

void DailyMissionControl::OpenChest(int chest) {
    Dialog::Instance->OnClickCloseDialog();
    const ClaimDailyChest action{chest};
    // Execute would refuse silently by itself; testing here also keeps the sound from playing.
    if (Check(action)) return;  // the day may have ended while its contents were on show
    PlaySound("chest_open");
    Execute(action);
    UpdateNotesAndChests();
}

}  // namespace wk
