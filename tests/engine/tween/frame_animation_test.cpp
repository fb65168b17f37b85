#include "engine/tween/frame_animation.hpp"

#include "engine/canvas/image.hpp"
#include "engine/engine_test.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {
namespace {

using FrameAnimationTest = EngineTest;

TEST_F(FrameAnimationTest, CountsFramesTheirOwnWayAndLoopsUntilStopped) {
    auto& renderer = NewNode().Add<SpriteRenderer>();
    auto& image = NewNode().Add<Image>();
    std::string once, looped;
    const auto logTo = [](std::string& log) {
        return AnimationOptions{.onRun = [&log](int i) { log += std::to_string(i); },
                                .onComplete = [&log] { log += '.'; }};
    };
    PlayFrames(renderer, std::vector<Sprite>(3), 24, false, renderer, logTo(once));
    const TaskHandle loop = PlayFramesOver(image, std::vector<Sprite>(3), 0.3f, true, image, logTo(looped));
    RunSeconds(0.7f);
    loop.Stop();
    RunSeconds(1);
    EXPECT_EQ(once, "012.");
    EXPECT_EQ(looped, "123.123.1");
}

// At triple speed a quick attack falls behind its deadlines: it must still show, and report, every frame in turn, so
// that the frame on which a hit lands is never skipped. A new attack cuts the old one short.
TEST_F(FrameAnimationTest, ShowsOneFrameAFrameHoweverLateAndANewPassCutsTheOld) {
    auto& renderer = NewNode().Add<SpriteRenderer>();
    Time::SetScale(3);
    std::string first, second;
    const auto logTo = [](std::string& log) {
        return AnimationOptions{.isUsingUnscaleTime = false, .onRun = [&log](int i) { log += std::to_string(i); }};
    };
    TaskHandle running = PlayFrames(renderer, std::vector<Sprite>(6), 500, false, renderer, logTo(first));
    EXPECT_EQ(first, "");
    RunFrames(1);
    EXPECT_EQ(first, "0");
    RunFrames(2);
    EXPECT_EQ(first, "012");
    running.Stop();
    running = PlayFrames(renderer, std::vector<Sprite>(3), 500, false, renderer, logTo(second));
    RunFrames(10);
    EXPECT_EQ(first, "012");
    EXPECT_EQ(second, "012");
    Time::SetScale(1);
}

}  // namespace
}  // namespace wk
