/*
 * Fills the map with 36 drifting gusts. SandManager loads the two pictures and lays the gusts out
 * in rows, and each SandEnv then repeats Move, which draws a new look and start, drifts west and
 * calls itself on arrival. FadeIE runs beside the drift, swelling and fading the gust over and
 * over until the next Move stops it.
 */
#include "city/ambience/sand_env.hpp"

#include "city/camera/camera_main_menu.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr int kGusts = 36;
constexpr int kEasternmostStart = 54;
constexpr float kWesternEnd = -55;
constexpr float kSpeed = 0.8f;
constexpr int kSmallest = 7;
constexpr int kWidest = 13;
constexpr int kTallest = 14;
constexpr float kSwellSeconds = 8;
constexpr float kThickest = 0.8f;
constexpr float kRiseSeconds = 3;
constexpr float kHoldSeconds = 1;
constexpr float kFallSeconds = 4;

bool TossCoin() { return Random::Range(0, 2) == 0; }

}  // namespace

void SandManager::OnBuild() {
    sandSprite = {scenery::Picture("sand0"), scenery::Picture("sand1")};
    constexpr auto bounds = CameraMainMenu::normalSize;
    // Far enough west for some gusts to start over the middle of town.
    node().SetLocalPosition({bounds.minPos.x / 2, 0});
    for (int i = 0; i < kGusts; ++i) {
        // The rows start at the lower bound and stop one step short of the upper: the last lies at
        // 35/36 of the height.
        const float y = Lerp(bounds.minPos.y, bounds.maxPos.y, ToFloat(i) / kGusts);
        node().AddChild("sand", at::Centre(0, y)).Add<SandEnv>();
    }
}

void SandEnv::OnBuild() { spriteRend = node().Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::WorldOverlay, -1)); }

void SandEnv::Move() {
    // FadeIE has no end of its own, so without this each pass would leave another one running and
    // fighting over scale and alpha.
    StopAllTasks();
    Tweens::Kill(node());
    Tweens::Kill(*spriteRend);
    // Hidden first, so that the jump back east is not seen.
    Master::ChangeAlpha(*spriteRend, 0);
    spriteRend->sprite = Master::RandomInList(node().Parent()->Get<SandManager>()->sandSprite);
    spriteRend->flipX = TossCoin();
    spriteRend->flipY = TossCoin();
    Start(FadeIE());
    // Starts vary from 0 to 54, so a drift covers between 55 and 109 units and the gusts fall out
    // of step.
    const float startX = ToFloat(Random::Range(0, kEasternmostStart + 1));
    DOTweenManager::TweenMoveVelocityX(node(), startX, kWesternEnd, kSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { Move(); });
}

Task SandEnv::FadeIE() {
    for (;;) {
        const Vec2 size{ToFloat(Random::Range(kSmallest, kWidest + 1)),
                        ToFloat(Random::Range(kSmallest, kTallest + 1))};
        // Not awaited: the swell runs beside the fades, whose 3 + 1 + 4 seconds add up to the same
        // 8. The gust reaches its new size just as it vanishes.
        DOTweenManager::TweenScale(node(), size, kSwellSeconds);
        co_await DOTweenManager::TweenChangeAlpha(*spriteRend, kThickest, kRiseSeconds);
        co_await RealSeconds(kHoldSeconds);
        co_await DOTweenManager::TweenChangeAlpha(*spriteRend, 0, kFallSeconds);
    }
}

}  // namespace wk
