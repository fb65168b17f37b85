/*
 * Starts tweens on fresh nodes, runs the engine for a set time and compares where each node stands
 * with the value worked out by hand. Callbacks write to a local counter or log, so a test can tell
 * a completion from a tween that was merely stopped. The last test needs no engine: it samples the
 * ease curves directly.
 */
#include "engine/engine_test.hpp"
#include "engine/tween/motions.hpp"

namespace wk {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndIgnoresTheTimeScale) {
    Node& node = NewNode();
    int completions = 0;
    Time::SetScale(0);
    tween::Move(node, tween::Space::Local, {200, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    tween::Scale(node, 5, 0.1f).SetRealTime(false);
    RunSeconds(0.25f);
    node.SetLocalPosition({100, 0});
    RunSeconds(0.75f);
    // The start is read when the delay ends, so the move runs from 100 to 200. At 1 s it is half
    // way through its time and the default ease has covered three quarters: 100 + 0.75 * 100 =
    // 175.
    EXPECT_NEAR(node.LocalPosition().x, 175, 0.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(node.LocalPosition().x, 200);
    EXPECT_EQ(node.scale.x, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletesLaterWhenEmptyAndNeverWhenKilledOrOrphaned) {
    std::string log;
    Node &empty = NewNode(), &killed = NewNode(), &dying = NewNode(), &owner = NewNode();
    tween::Scale(empty, 2, 0).OnComplete([&] { log += "empty"; });
    tween::Scale(killed, 2, 0.1f).OnComplete([&] { log += "killed"; });
    tween::Scale(dying, 2, 0.1f).OnComplete(&empty, [&] { log += "dead target"; });
    tween::Rotate(empty, 90, 0.1f).OnComplete(&owner, [&] { log += "dead owner"; });
    // Even a tween of zero length must not complete inside the call that sets it up; its callback
    // comes with the next frame.
    EXPECT_EQ(log, "");
    RunFrames(1);
    Tweens::Kill(killed);
    dying.Destroy();
    owner.Destroy();
    RunSeconds(1);
    EXPECT_EQ(log, "empty");
    EXPECT_LT(killed.scale.x, 2);
}

TEST_F(TweenTest, ALoopBeginsAgainAfterItsDelayOnceAndNeverCompletes) {
    Node& node = NewNode();
    int completions = 0;
    tween::Move(node, tween::Space::Local, {100, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops().OnComplete([&] {
        ++completions;
    });
    RunSeconds(1.25f);
    EXPECT_NEAR(node.LocalPosition().x, 75, 2);
    // 1.75 s less the single delay of 0.5 is 1.25 rounds, hence 25. A delay repeated each round
    // would still hold the node.
    RunSeconds(0.5f);  // past its end, and a quarter into the next round
    EXPECT_NEAR(node.LocalPosition().x, 25, 2);
    RunSeconds(10);
    EXPECT_EQ(completions, 0);
    Tweens::Kill(node);
}

TEST_F(TweenTest, TurnsTheShortWayJumpsAndShakesBackToRest) {
    Node &turning = NewNode(), &jumping = NewNode(), &shaking = NewNode(at::Centre(3, 4));
    turning.rotation = 10;
    tween::Rotate(turning, 350, 1).SetEase(Ease::Linear);
    tween::Jump(jumping, {10, 0}, 2, 1, 1);
    tween::Shake(shaking, 1, {.strength = 5});
    RunSeconds(0.5f);
    // From 10 to 350 the short way is 20 degrees backwards, so half way is 0; the long way would
    // pass 180.
    EXPECT_NEAR(turning.rotation, 0, 0.01f);
    EXPECT_LT(Distance(jumping.WorldPosition(), {5, 2}), 0.01f);
    EXPECT_GT(Distance(shaking.LocalPosition(), {3, 4}), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(jumping.WorldPosition(), (Vec2{10, 0}));
    EXPECT_LT(Distance(shaking.LocalPosition(), {3, 4}), 1e-4f);
}

TEST(Ease, NoCurveLeapsAtEitherEnd) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(ease), ToFloat(step) / 1000), Evaluate(Ease(ease), ToFloat(step + 1) / 1000),
                        0.05f)
                << ease;
}

}  // namespace
}  // namespace wk
