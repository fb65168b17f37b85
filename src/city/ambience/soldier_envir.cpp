/*
 * Marches a sentry back and forth between the two ends of a beat. OnBuild reads the ends and
 * leaves the picture hidden at the left one; Setup shows it and starts RunSoldier, which awaits
 * one MarchIE after another without end.
 */
#include "city/ambience/soldier_envir.hpp"

#include "city/scene/city_map.hpp"
#include "city/scene/main_menu_control.hpp"
#include "city/scene/scenery.hpp"
#include "engine/serial/json.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kSpeed = 0.3f;
constexpr float kMarchFps = 12;
constexpr Vec2 kTopOfWall{0, 0.94f};
constexpr Vec2 kHalfWallPiece{0, 0.5f};

}  // namespace

void SoldierEnvir::OnBuild() {
    const Json& beat = CityMap::File("ambience")["beats"][node().Name()];
    const Vec2 left = CityMap::WorldPoint(beat);
    const Vec2 right = CityMap::WorldPoint(beat, 2);
    pos = {left + kTopOfWall, right + kTopOfWall};
    // The lower end sets the order once for the whole beat, as the march does not change it.
    image = scenery::AddStanding(node(), "image", pos[0]);
    // Over every piece of wall that he walks on.
    image->sorting.order = Master::OrderOnMap((left.y < right.y ? left : right) - kHalfWallPiece);
    image->SetActive(false);
}

void SoldierEnvir::Setup() {
    // Being visible doubles as the mark of having started, so a second call cannot start a second
    // march.
    if (image->IsActive()) return;
    image->SetActive(true);
    Start(RunSoldier());
}

Task SoldierEnvir::RunSoldier() {
    for (;;) {
        co_await MarchIE(pos[1], MainMenuControl::Instance->leftToRightSolider);
        co_await MarchIE(pos[0], MainMenuControl::Instance->rightToLeftSolider);
    }
}

// The frames are taken by value because a coroutine outlives the expression that called it.
Task SoldierEnvir::MarchIE(Vec2 to, std::vector<Sprite> frames) {
    const TaskHandle march = Master::PlayAnimationFPS(*image, std::move(frames), kMarchFps, true, *this);
    co_await DOTweenManager::TweenMoveVelocity(image->node(), to, kSpeed).SetEase(Ease::Linear);
    // The animation loops, so it must stop before the next leg starts its own on the same
    // renderer.
    march.Stop();
}

}  // namespace wk
