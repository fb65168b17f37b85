// Stands in for an ad network: a rewarded video is a short full-screen card. Events are raised from the poll.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "services/service_clock.hpp"

namespace wk {

class Ads {
public:
    static constexpr std::chrono::seconds kVideoLength{5};

    explicit Ads(const ServiceClock& clock) : clock_(clock) {}

    // Drops the video that was loaded before. One without an ad unit fails to load.
    void LoadRewarded(std::string unit);
    bool IsRewardedLoaded() const { return isLoaded_; }
    // Uses up the loaded video; does nothing without one, or while one shows.
    void ShowRewarded();

    // For whoever draws the card: open it on `OnPresent`, take it down on `OnClosed`.
    bool IsShowing() const { return showing_.has_value(); }
    // From 0 to 1, where the reward is earned.
    float Progress() const;
    // The player's way out; before the end it forfeits the reward. With nobody presenting, a video closes at its end.
    void Close();

    void Poll();

    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;
    Event<> OnPresent;
    // The amount and its kind. It always comes in an earlier frame than the close.
    Event<int, const std::string&> OnRewarded;
    Event<> OnClosed;

private:
    struct Showing {
        ServiceClock::Duration startedAt;
        bool isPresented = false;
        bool isRewarded = false;
        std::optional<ServiceClock::Duration> closedAt;
    };

    void FinishLoading();
    void Play(Showing& showing);

    const ServiceClock& clock_;
    std::optional<std::string> loadingUnit_;
    bool isLoaded_ = false;
    std::optional<Showing> showing_;
};

}  // namespace wk
