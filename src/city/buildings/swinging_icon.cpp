/*
 * Repeats a short swing with a rest between, 0.4 and 1 seconds. `isSwinging` remembers the wish,
 * so the loop starts afresh when the node is enabled again.
 */
#include "city/buildings/swinging_icon.hpp"

#include "foundation/tween/dotween_manager.hpp"

namespace wk {
namespace {

constexpr float kAngle = 5;
constexpr float kLegTime = 0.1f;
constexpr float kSwingTime = 4 * kLegTime;
constexpr float kRest = 1;

}  // namespace

void SwingingIcon::AnimNoticeIcon() {
    // Ends a running loop, so that two never overlap. It also clears the flag, which is why that
    // is set afterwards.
    StopAnimNoticeIcon();
    isSwinging = true;
    animSwingIcon = Start(SwingIE());
}

void SwingingIcon::StopAnimNoticeIcon() {
    isSwinging = false;
    animSwingIcon.Stop();
    Tweens::Kill(node());
    node().rotation = 0;
}

void SwingingIcon::OnEnable() {
    if (isSwinging) AnimNoticeIcon();
}

Task SwingingIcon::SwingIE() {
    for (;;) {
        DOTweenManager::SwingObj(node(), kAngle, kLegTime);
        co_await RealSeconds(kSwingTime + kRest);
    }
}

}  // namespace wk
