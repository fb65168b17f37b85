/*
 * Moves the strip under the finger, then eases it to the resting place of the current page. Swipes
 * and buttons both end in MovePage, which raises the event only if there is a page to turn to.
 */
#include "ui/widgets/swiping_manager.hpp"

#include "engine/canvas/image.hpp"

namespace wk {

void SwipingManager::OnCreate() {
    if (nextBtn[0]) nextBtn[0]->onClick.Add(this, [this] { MovePage(true); });
    if (nextBtn[1]) nextBtn[1]->onClick.Add(this, [this] { MovePage(false); });
    SetupPage(currentPage);
}

void SwipingManager::SetupPage(int page) {
    smoothMove.Kill();
    currentPage = page;
    SetX(RestingX());
    ColorDots();
}

void SwipingManager::MovePage(bool isNext) {
    if (HasPage(isNext)) {
        currentPage += isNext ? 1 : -1;
        ColorDots();
        onDoneDragNextSlide(currentPage);
    }
    SmoothMove();
}

void SwipingManager::OnPointer(PointerEvent event, const Pointer& pointer) {
    const float threshold = Width() * percentThreshold;
    float difference = pointer.pressPosition.x - pointer.position.x;
    // Past the first or last page the strip follows no further than the threshold. Letting go
    // there still calls MovePage, which just slides it back.
    if (!HasPage(difference > 0)) difference = std::clamp(difference, -threshold, threshold);

    if (event != PointerEvent::EndDrag) {
        smoothMove.Kill();
        SetX(RestingX() - difference);
    } else if (std::abs(difference) >= threshold) {
        MovePage(difference > 0);
    } else {
        SmoothMove();
    }
}

// Three pages 1000 wide rest at 1000, 0 and -1000.
float SwipingManager::RestingX() const { return Width() * (ToFloat(totalPages - 1) / 2 - ToFloat(currentPage - 1)); }

void SwipingManager::SetX(float x) const { node().SetLocalPosition({x, node().LocalPosition().y}); }

void SwipingManager::SmoothMove() {
    smoothMove.Kill();
    const auto slide = [this, from = node().LocalPosition().x, to = RestingX()](float t) {
        SetX(Lerp(from, to, t * t * (3 - 2 * t)));
    };
    // The slide's formula already eases in and out, so the tween itself runs evenly.
    smoothMove = Tweens::Run(*this, easing, slide).SetEase(Ease::Linear);
}

void SwipingManager::ColorDots() const {
    if (!currentPageObj) return;
    int page = 0;
    // Hidden dots are not counted, so spare ones may stay inactive.
    for (Image* dot : currentPageObj->GetAllInChildren<Image>())
        if (dot->IsActive()) dot->color = currentPageColor[++page == currentPage];
}

}  // namespace wk
