/*
 * Keeps the turn count and the three reward tracks in step with the saved record. Clocks write
 * their remaining time into the record as they run; on a return to the game the record is
 * repaired, the time away is taken off and the clocks start again from it. A track moves from
 * counting, to full with a reward, to resting, and back to zero when its clock ends.
 */
#include "rescue/progress/hero_rescue_data_manager.hpp"

#include <algorithm>

#include "engine/math/scalar.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"

namespace wk {

void HeroRescueDataManager::OnCreate() {
    turnDataControl.OnTimeChange.Add(this, [this](int seconds) { data.currentTime = seconds; });
    turnDataControl.OnTurnChange.Add(this, [this](int turns) { data.currentSignal = turns; });
    GameController::OnBackToTheGame.Add(this, [this] { InitTimeOnBackToTheGame(); });
}

void HeroRescueDataManager::InitTimeOnBackToTheGame() {
    // Must come first: the lines below take each rest to be within its range.
    RepairTracks();
    const int secondsAway = WorldClockManager::offlineSecond;
    turnDataControl.Resume(std::min(data.currentSignal, maxSignalCanShow), data.currentTime, secondsAway);
    for (int track = 0; track < kTrackCount; ++track) {
        if (data.GetCooldownTime(track) == 0) continue;
        // A rest of 500 seconds after 800 away becomes 0, not negative, and still goes to the
        // clock, whose finish callback is what empties the track.
        data.SetCooldownTime(track, std::max(data.GetCooldownTime(track) - secondsAway, 0));
        StartResetRewardProcess(track, false);
    }
    AfterInitDataDone();
}

// A pulled record may hold anything. What the player has won stays, within what a track can hold.
void HeroRescueDataManager::RepairTracks() {
    for (int track = 0; track < kTrackCount; ++track) {
        // On the first track a stored 250 becomes 100. If it has neither a reward nor a rest left,
        // it then restarts from 0.
        const int passed = std::clamp(data.GetPassedLevel(track), 0, rewardMilestones[track]);
        const int rest = std::clamp(data.GetCooldownTime(track), 0, cooldownReward[track]);
        // Claimed, and rested: such a track would neither count nor pay again.
        const bool isStuck = passed == rewardMilestones[track] && !data.GetHasReward(track) && rest == 0;
        data.SetPassedLevel(track, isStuck ? 0 : passed);
        data.SetCooldownTime(track, rest);
    }
}

void HeroRescueDataManager::StartResetRewardProcess(int rewardOrder, bool defaultTime) {
    if (defaultTime) data.SetCooldownTime(rewardOrder, cooldownReward[rewardOrder]);
    const auto onTick = [this, rewardOrder](int secondsLeft) {
        // The record is updated before listeners are told, so they read the same time from either,
        // and an interrupted rest can go on from there.
        data.SetCooldownTime(rewardOrder, secondsLeft);
        OnTimeResetRewardChange(rewardOrder, secondsLeft);
    };
    rewardTimeClock[rewardOrder].StartClockDown(data.GetCooldownTime(rewardOrder), true, onTick, [this, rewardOrder] {
        data.SetPassedLevel(rewardOrder, 0);
        OnTimeResetRewardDone(rewardOrder);
    });
}

void HeroRescueDataManager::PassSignal() {
    // Widened to 64 bits before adding, so a total at the largest int cannot overflow.
    data.passedLevelTotal = SaturateToInt(std::int64_t{data.passedLevelTotal} + 1);
    for (int track = 0; track < kTrackCount; ++track) {
        const int passed = data.GetPassedLevel(track);
        // A full track takes no more wins until its count is back at 0. On the first track the win
        // from 99 to 100 sets the reward, and later ones are skipped.
        if (passed >= rewardMilestones[track]) continue;
        data.SetPassedLevel(track, passed + 1);
        if (passed + 1 == rewardMilestones[track]) data.SetHasReward(track, true);
    }
    OnTotalPassedChange();
}

}  // namespace wk
