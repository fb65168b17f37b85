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

}  // namespace
}  // namespace wk
