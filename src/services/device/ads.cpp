/*
 * Plays a rewarded video by the clock alone: loading, showing and closing only record what was
 * asked, and the poll turns that into events. Unless it is closed early, a showing is presented,
 * then rewarded, then closed.
 */
#include "services/device/ads.hpp"

namespace wk {

void Ads::LoadRewarded(std::string unit) {
    isLoaded_ = false;
    loadingUnit_ = std::move(unit);
}

void Ads::ShowRewarded() {
    if (!isLoaded_ || showing_) return;
    isLoaded_ = false;
    showing_ = Showing{.startedAt = clock_.Elapsed()};
}

float Ads::Progress() const {
    if (!showing_) return 0;
    // Closing freezes the time watched: closed after 2 s, a video stays at 2 / 5 = 0.4 and cannot
    // reach the reward.
    const std::chrono::duration<float> watched = showing_->closedAt.value_or(clock_.Elapsed()) - showing_->startedAt;
    return std::min(watched / kVideoLength, 1.0f);
}

void Ads::Close() {
    if (showing_ && !showing_->closedAt) showing_->closedAt = clock_.Elapsed();
}

void Ads::Poll() {
    if (loadingUnit_) FinishLoading();
    if (showing_) Play(*showing_);
}

void Ads::FinishLoading() {
    isLoaded_ = !std::exchange(loadingUnit_, {})->empty();
    if (isLoaded_)
        OnLoaded();
    else
        OnFailedToLoad("no ad unit");
}

// One step a frame.
void Ads::Play(Showing& showing) {
    if (!showing.isPresented) {
        showing.isPresented = true;
        OnPresent();
    } else if (!showing.isRewarded && Progress() >= 1) {
        showing.isRewarded = true;
        OnRewarded(1, "reward");
    } else if (showing.closedAt || (showing.isRewarded && !OnPresent.HasListeners())) {
        // Dropped before the event, so a listener may already show the next video.
        showing_.reset();
        OnClosed();
    }
}

}  // namespace wk
