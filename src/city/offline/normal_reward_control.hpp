// Pays for the time the mines stood idle while the game was closed.
#pragma once

#include "engine/core/component.hpp"
#include "foundation/number/number.hpp"

namespace wk {

class NormalRewardControl : public Singleton<NormalRewardControl> {
public:
    // Offers the absence that ended with the sign-in, once.
    void ShowOfflineReward();
    static Number GetOffRewardValues(float second);
    // Whether the events dialog follows, when events are on; scripted play asks for it.
    static inline bool greetsWithEvents = true;

private:
    void OnCreate() override;
    void SetupOffRewardDialog(int seconds);
    void OnClickCollectX10();
    void Pay(Number gold);

    int secondsAway = 0;
    Number offlineReward;
    bool isUnpaid = false;
    bool isFirstEntry = false;
};

}  // namespace wk
