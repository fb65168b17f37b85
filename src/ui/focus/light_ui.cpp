/*
 * Sweeps a clipped streak over an element for as long as the component is enabled. Each sweep
 * waits, crosses and starts the next, so disabling kills the tween to break the chain.
 */
#include "ui/focus/light_ui.hpp"

#include "engine/canvas/canvas.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr float kLightWidth = 160;
constexpr float kSpeedFactor = 1.5f;

}  // namespace

LightUI& LightUI::Over(Node& element, float inset) { return element.AddChild("shine", at::Fill(inset)).Add<LightUI>(); }

void LightUI::OnBuild() {
    node().Add<Clip>();
    Image& streak = kit::Picture(node(), "light", {{0.5f, 0}, {0.5f, 1}, {}, {kLightWidth, 0}}, "Notice/streak");
    streak.preserveAspect = false;
    light = streak.node();
}

void LightUI::OnEnable() { Sweep(); }

void LightUI::OnDisable() { Tweens::Kill(*light); }

void LightUI::Sweep() {
    // On a 400 wide element the streak's centre runs from -280 to 280, fully outside at both ends.
    const float pos = -(node().Size().x + kLightWidth) / 2;
    DOTweenManager::TweenMoveAnchorVelocityX(*light, pos, -pos, velocity * kSpeedFactor)
        .SetDelay(cycleTime)
        .OnComplete(this, [this] { Sweep(); });
}

}  // namespace wk
