/*
 * Settles how a rewarded offer is paid: in diamonds for a player without ads, otherwise by a video
 * from the ad network. ShowRewardAd stores the callback, and the network's events later run it on
 * a reward or drop it on a close. A close also requests the next video, so that one can be ready
 * for the next offer.
 */
#include "foundation/ads/ad_manager.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "engine/platform/device.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/text/versions.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr char idRewardAndroidT[] = "wallkeep-test-video";

Ads& Network() { return Services::Get().ads; }
void ShowLoading() { NoticeText::Instance->ShowFlashText("general", "loading ad"); }

}  // namespace

void AdManager::OnCreate() {
    isRewardedVideoRunning = false;
    Network().OnLoaded.Add(this, [] {
        DebugManager::Log("HandleRewardBasedVideoLoaded event received");
        OnAdRewardReady();
    });
    Network().OnFailedToLoad.Add(this, [](const std::string& message) {
        DebugManager::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    });
    Network().OnRewarded.Add(this, [this](int amount, const std::string& type) {
        DebugManager::Log(fmt::format("HandleRewardBasedVideoRewarded event received for {} {}", amount, type));
        HandleRewardBasedVideoRewarded();
    });
    Network().OnClosed.Add(this, [this] { HandleRewardBasedVideoClosed(); });
}

void AdManager::RequestRewardBasedVideo() {
    Network().LoadRewarded(PullSourceManager::isDev ? idRewardAndroidT : PullSourceManager::commonData.idVideo);
}

void AdManager::ShowRewardAd(Action onDone) {
    UserAssetManager& assets = *UserAssetManager::Instance;
    if (assets.data.isNoAds) {
        const Currency price{CurrencyType::diamond, PullSourceManager::commonData.noAdsDiamond};
        // The diamonds stand in for the video: the reward runs at once, or not at all if they
        // cannot be taken.
        if (assets.SubtractCurrenciesUser(price, true, true)) Call(onDone);
        return;
    }
    // Only a build that is ahead of the store plays videos.
    if (CompareVersions(Device::AppVersion(), PullSourceManager::verGame) <= 0) return ShowLoading();
    // Leaves the running video its callback, which a second request would overwrite.
    if (Network().IsShowing()) return;
    // Nothing is queued: onDone is dropped here, and the player has to ask again once a video has
    // loaded.
    if (!Network().IsRewardedLoaded()) {
        ShowLoading();
        return RequestRewardBasedVideo();
    }
    isRewardedVideoRunning = true;
    Instance->OnAdRewarded = std::move(onDone);
    Network().ShowRewarded();
}

void AdManager::HandleRewardBasedVideoRewarded() {
    // The slot is emptied before the callback runs, so a second reward event cannot run the same
    // one again.
    Call(std::exchange(OnAdRewarded, {}));
    isRewardedVideoRunning = false;
}

void AdManager::HandleRewardBasedVideoClosed() {
    DebugManager::Log("HandleRewardBasedVideoClosed event received");
    RequestRewardBasedVideo();
    // A video closed without its reward gives up the callback, so a later video cannot grant it.
    OnAdRewarded = {};
    OnAdRewardClose();
    isRewardedVideoRunning = false;
}

}  // namespace wk
