// The one gate of every reward that costs a video or, for a player without ads, a few diamonds.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class AdManager : public Singleton<AdManager> {
public:
    static inline Event<> OnAdRewardReady;
    static inline Event<> OnAdRewardClose;
    // From showing a video until its reward or its close.
    static inline bool isRewardedVideoRunning = false;

    // Once the game tables are there.
    static void InitAds() { RequestRewardBasedVideo(); }
    // `onDone` grants the reward: at once, after the video, or never. A scene's callback wants WhileAlive.
    static void ShowRewardAd(Action onDone);

private:
    void OnCreate() override;
    static void RequestRewardBasedVideo();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    Action OnAdRewarded;
};

}  // namespace wk
