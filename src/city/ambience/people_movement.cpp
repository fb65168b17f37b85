/*
 * Runs one citizen's endless round. StartJourney picks a look and a start point, the end of each
 * leg leads to the next through the move tween's completion, and EndJourney fades the figure out
 * and begins again. The same node and renderer serve the next journey, so the animation, the fade
 * and the order refresh of one journey have to be settled before another begins.
 */
#include "city/ambience/people_movement.hpp"

#include "city/ambience/direction.hpp"
#include "city/scene/main_menu_control.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk::AIMovementCitizen {
namespace {

constexpr float kSpeed = 0.25f;
constexpr float kWalkFps = 24;
constexpr float kFadeSeconds = 0.3f;
constexpr float kShortestRest = 1;
constexpr float kLongestRest = 10;
constexpr float kOrderRefreshSeconds = 0.5f;

}  // namespace

void PeopleMovement::OnBuild() { spriteRend = node().Add<SpriteRenderer>(); }

void PeopleMovement::StartJourney(bool isInit) {
    id = Random::Range(0, static_cast<int>(MainMenuControl::Instance->peopleSprites.size()));
    Start(JourneyIE(isInit));
}

Task PeopleMovement::JourneyIE(bool isInit) {
    const DesPoint* start = isInit ? &pointManager->GetRandomPoint() : nullptr;
    // A later journey rests 1 to 10 seconds before it asks for a doorway, and rests again for as
    // long as none is active, so the loop ends with a valid start.
    while (!start) {
        co_await RealSeconds(Random::Range(kShortestRest, kLongestRest));
        start = pointManager->GetRandomSpawnerPoint();
    }
    node().SetWorldPosition(start->node().WorldPosition());
    DOTweenManager::TweenChangeAlpha(*spriteRend, 0, 1, kFadeSeconds);
    WalkToNextPoint(*start);
}

void PeopleMovement::WalkToNextPoint(const DesPoint& current) {
    const Ref<DesPoint> next = current.GetRandomReachablePoint();
    if (!next) return EndJourney();

    const Action reorder = [this] { scenery::OrderByPosition(*spriteRend); };
    reorder();
    // A leg with an unflagged end keeps the order it was given at its start.
    if (current.isUpdateLayer && next->isUpdateLayer)
        orderRefresh = Start(Master::RepeatCall(kOrderRefreshSeconds, reorder));

    const Vec2 to = next->node().WorldPosition();
    Face(to - node().WorldPosition());
    DOTweenManager::TweenMoveVelocity(node(), to, kSpeed, tween::Space::World)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, next] {
            // The refresh repeats until it is stopped, and the next leg may not start one of its
            // own, so it has to end with this leg.
            orderRefresh.Stop();
            if (next->isSpawner)
                EndJourney();
            else
                WalkToNextPoint(*next);
        });
}

void PeopleMovement::Face(Vec2 way) {
    const Direction direction = DirectionOf(way);
    spriteRend->flipX = IsRightward(direction);
    const PeopleSprite& look = MainMenuControl::Instance->peopleSprites[id];
    const auto* frames = IsUpward(direction) ? &look.walkUp : &look.walkDown;
    if (frames == walkFrames) return;  // the stride carries on past the way point
    walkFrames = frames;
    walkAnim.Stop();
    walkAnim = Master::PlayAnimationFPS(*spriteRend, *frames, kWalkFps, true, *this);
}

void PeopleMovement::EndJourney() {
    // On a very short journey the fade-in may still be running, and both fades would then set the
    // same alpha.
    Tweens::Kill(*spriteRend);
    DOTweenManager::TweenChangeAlpha(*spriteRend, 0, kFadeSeconds).OnComplete(this, [this] {
        walkAnim.Stop();
        // The next journey may draw the same look and facing. Face would then take the stopped
        // animation for a running one and return early.
        walkFrames = nullptr;
        StartJourney(false);
    });
}

}  // namespace wk::AIMovementCitizen
