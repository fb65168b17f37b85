/*
 * Builds a banner and moves its title between three places: waiting at -hiddenX, shown at 0, and
 * gone at +hiddenX.
 */
#include "events/offers/ad_banner.hpp"

#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

// Places the title without a slide. Running slides are stopped first, as they would go on moving
// it.
void AdBanner::Show(bool isShown, float hiddenX) const {
    StopSlides();
    obj->SetActive(true);
    bannerTitleImage->placement.position.x = isShown ? 0 : -hiddenX;
    bannerDescripText->node().SetActive(isShown);
}

// Out to the right, so that the next one seems to push it.
void AdBanner::SlideOut(float hiddenX, float duration) const {
    StopSlides();
    bannerDescripText->node().SetActive(false);
    DOTweenManager::TweenMoveAnchorTimeX(*bannerTitleImage, 0, hiddenX, duration).SetRealTime(true);
}

void AdBanner::SlideIn(float hiddenX, float duration) const {
    StopSlides();
    bannerDescripText->node().SetActive(true);
    // Starts from the left wherever the last slide left the title, so a banner that went out to
    // the right can come in again.
    DOTweenManager::TweenMoveAnchorTimeX(*bannerTitleImage, -hiddenX, 0, duration).SetRealTime(true);
}

void AdBanner::StopSlides() const {
    if (bannerTitleImage) Tweens::Kill(*bannerTitleImage);
}

AdBanner BuildAdBanner(Node& strip, std::string name, std::string_view art, TextData words) {
    Node& obj = strip.AddChild(std::move(name), at::Fill());
    // The art is a child of the title and slides with it, while the words are a sibling and are
    // only switched on or off.
    Node& title = obj.AddChild("bannerTitleImage", at::Centre(0, 50, 690, 120));
    kit::Picture(title, "art", at::Fill(), art);
    auto& text = kit::Words(obj, "bannerDescripText", at::Bottom(0, 60, 760, 100), kit::Outlined(40).Wrapped(),
                            std::move(words));
    return {obj, title, text};
}

}  // namespace wk
