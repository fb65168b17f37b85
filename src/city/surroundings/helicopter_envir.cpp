/*
 * Sends the helicopter in, lets it leave a gift at the helipad and flies it out again, in one
 * endless task where each step waits for the one before.
 */
#include "city/surroundings/helicopter_envir.hpp"

#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr float kSecondsAway = 60;
constexpr float kUnloadSeconds = 1;
constexpr float kSpeed = 2;
constexpr float kRotorFps = 12;

}  // namespace

void HelicopterEnvir::OnBuild() {
    pos = {CityMap::Spot("helicopterStart"), CityMap::Spot("helipad"), CityMap::Spot("helicopterExit")};
    heliInSprite = scenery::Frames("heli_in");
    heliOutSprite = scenery::Frames("heli_out");
    gift = node().AddChild("gift", at::Centre(pos[1].x, pos[1].y)).Add<MapGift>();
    image = scenery::AddStanding(node(), "image", pos[0]);
    image->sorting = OnLayer(Layer::WorldOverlay, 1);
}

void HelicopterEnvir::OnCreate() {
    gift->OnClick.Add(this, [this] { OnClickGift(); });
}

Task HelicopterEnvir::RunHelicopterEnvir() {
    for (;;) {
        // Read before the wait, not after it: a gift taken 10 seconds into the wait still skips
        // this round, and the helicopter comes after the next full 60 seconds.
        const bool wasGiftWaiting = gift->IsActive();
        co_await RealSeconds(kSecondsAway);
        if (wasGiftWaiting) continue;
        co_await FlyIE(pos[0], pos[1], heliInSprite);
        co_await RealSeconds(kUnloadSeconds);
        gift->SetActive(true);
        co_await FlyIE(pos[1], pos[2], heliOutSprite);
        animCorou.Stop();
    }
}

Task HelicopterEnvir::FlyIE(Vec2 from, Vec2 to, std::vector<Sprite> frames) {
    // Both animations draw on the same image, so the old one has to stop before the next begins;
    // until then the rotor keeps turning, also during the stop on the helipad.
    animCorou.Stop();
    animCorou = Master::PlayAnimationFPS(*image, std::move(frames), kRotorFps, true, *this);
    co_await DOTweenManager::TweenMoveVelocity(image->node(), from, to, kSpeed).SetEase(Ease::InOutSine);
}

}  // namespace wk
