#include "foundation/tween/dotween_manager.hpp"

#include "engine/canvas/image.hpp"
#include "engine/engine_test.hpp"

namespace wk {
namespace {

using DOTweenManagerTest = EngineTest;

TEST_F(DOTweenManagerTest, ChainsEndAtRestOnTimeAndDieWithTheirTarget) {
    Node &swinging = NewNode(), &panel = NewNode(), &spinning = NewNode();
    auto& blinking = NewNode().Add<Image>();
    std::string log;
    DOTweenManager::SwingObj(swinging, 10, 0.2f, [&] { log += "swung"; });
    DOTweenManager::BlinkImage(blinking, false, [&] { log += " blinked"; });
    DOTweenManager::ScaleOff(panel, [&] { log += "closed "; });
    DOTweenManager::EndlessSpin(spinning, 4);
    RunSeconds(0.75f);
    EXPECT_EQ(log, "closed ");
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(panel.scale.x, 1);
    EXPECT_NEAR(spinning.rotation, 180, 0.1f);
    spinning.Destroy();
    RunSeconds(0.05f);
    EXPECT_EQ(log, "closed swung");
    EXPECT_EQ(swinging.rotation, 0);
    RunSeconds(0.25f);
    EXPECT_EQ(log, "closed swung blinked");
    EXPECT_EQ(blinking.color.a, 0);
}

}  // namespace
}  // namespace wk
