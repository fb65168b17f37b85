// The saved rescue turns and the three reward tracks.
#pragma once

#include "engine/serial/describe.hpp"

namespace wk {

struct HeroRescueData {
    int passedLevelTotal = 0;
    int passedLevel1 = 0;     // maps won since the track last restarted
    int cooldownTime1 = 0;    // seconds until it restarts
    bool hasReward1 = false;  // its reward waits to be claimed
    int passedLevel2 = 0;
    int cooldownTime2 = 0;
    bool hasReward2 = false;
    int passedLevel3 = 0;
    int cooldownTime3 = 0;
    bool hasReward3 = false;
    int currentSignal = 0;  // rescue turns left
    int currentTime = 0;    // seconds to the next one

    void SetupDefault() { *this = {.currentSignal = 30}; }

    int GetPassedLevel(int order) const { return Track(order, passedLevel1, passedLevel2, passedLevel3); }
    int GetCooldownTime(int order) const { return Track(order, cooldownTime1, cooldownTime2, cooldownTime3); }
    bool GetHasReward(int order) const { return Track(order, hasReward1, hasReward2, hasReward3); }
    void SetPassedLevel(int order, int value) { Track(order, passedLevel1, passedLevel2, passedLevel3) = value; }
    void SetCooldownTime(int order, int value) { Track(order, cooldownTime1, cooldownTime2, cooldownTime3) = value; }
    void SetHasReward(int order, bool value) { Track(order, hasReward1, hasReward2, hasReward3) = value; }

    WK_FIELDS(HeroRescueData, passedLevelTotal, passedLevel1, cooldownTime1, hasReward1, passedLevel2, cooldownTime2,
              hasReward2, passedLevel3, cooldownTime3, hasReward3, currentSignal, currentTime)

private:
    template <class T>
    static T& Track(int order, T& first, T& second, T& third) {
        return order == 0 ? first : order == 1 ? second : third;
    }
};

}  // namespace wk
