// Both faces of a video button, and the video behind the one for a player with ads.
#include "city/assets/user_asset_manager.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "pilot/gallery.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk::pilot {
namespace {

const GalleryPage page("rewarded_video", [](Node& root) {
    Node& canvas = kit::ScreenCanvas(root, "Page", Layer::SceneInterface);
    kit::Shade(canvas, "backdrop", palette::kNavy);
    KitButton& video = kit::VideoButton(canvas, "videoBtn", at::Centre(0, 100, 420, 136), {"UI", "claim"});
    video.onClick.Add(&video, [] { AdManager::ShowRewardAd({}); });

    KitButton& swap =
        kit::TextButton(canvas, "swapBtn", at::Centre(0, -100, 420, 136), ButtonTone::Gold, {"ads", "advert"});
    swap.onClick.Add(&swap, [&video] {
        PullSourceManager::verGame = "0.0.1";
        bool& isNoAds = UserAssetManager::Instance->data.isNoAds;
        isNoAds = !isNoAds;
        video.SetActive(false);
        video.SetActive(true);
    });
});

}  // namespace
}  // namespace wk::pilot
