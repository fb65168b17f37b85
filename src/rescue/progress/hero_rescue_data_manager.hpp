// The rescue turns, and three reward tracks that fill with won maps and rest for a day once claimed.
#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "foundation/time/cooldown_turn.hpp"
#include "rescue/data/hero_rescue_data.hpp"

namespace wk {

class HeroRescueDataManager : public Singleton<HeroRescueDataManager> {
public:
    static constexpr int kTrackCount = 3;
    static constexpr int maxSignalCanShow = 30;
    static constexpr int cooldownSignalTime = 180;
    static constexpr int buySignalDiamond = 10;
    static constexpr std::array<int, kTrackCount> rewardMilestones{100, 130, 150};      // maps
    static constexpr std::array<int, kTrackCount> cooldownReward{86340, 86340, 86340};  // seconds of rest

    static inline Event<> AfterInitDataDone;                // an absence has been credited
    static inline Event<int, int> OnTimeResetRewardChange;  // track, seconds left
    static inline Event<int> OnTimeResetRewardDone;         // track
    static inline Event<> OnTotalPassedChange;

    HeroRescueData data;
    CooldownTurn turnDataControl{maxSignalCanShow, cooldownSignalTime, *this};

    // Counts one won map.
    void PassSignal();
    // Lets a track rest: for the whole time, or for what the record has left of it.
    void StartResetRewardProcess(int rewardOrder, bool defaultTime);

    // A track rests while its clock runs.
    std::array<ClockManager, kTrackCount> rewardTimeClock{ClockManager(*this), ClockManager(*this),
                                                          ClockManager(*this)};

private:
    void OnCreate() override;
    void InitTimeOnBackToTheGame();
    void RepairTracks();
};

}  // namespace wk
