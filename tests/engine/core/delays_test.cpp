/*
 * Pins when a delayed call first fires: zero frames and a counted repeat fire inside Start, while
 * zero seconds and an endless repeat wait for the next frame.
 */
#include "engine/core/delays.hpp"

#include "engine/engine_test.hpp"

namespace wk {
namespace {

using DelaysTest = EngineTest;

TEST_F(DelaysTest, CallsComeAtOnceOnlyWhenTheySaySo) {
    auto& owner = NewNode().Add<Component>();
    int noFrames = 0, noSeconds = 0, noTimes = 0;
    std::string counted, plain;
    owner.Start(CallAfterFramesIE(0, [&] { ++noFrames; }));
    owner.Start(CallAfterIE(0, [&] { ++noSeconds; }));
    owner.Start(CallTimesIE(0.1f, 0, [&](int) { ++noTimes; }));
    owner.Start(CallTimesIE(0.1f, 3, [&](int i) { counted += std::to_string(i); }));
    owner.Start(CallEveryIE(0.25f, [&] { plain += '.'; }));
    EXPECT_EQ(noFrames, 1);
    EXPECT_EQ(noSeconds, 0);
    EXPECT_EQ(counted, "0");
    EXPECT_EQ(plain, "");

    RunFrames(1);
    EXPECT_EQ(noSeconds, 1);
    EXPECT_EQ(plain, ".");
    // 0.6 seconds cover the counted calls due at 0.1 and 0.2, and two more of the repeating ones,
    // near 0.25 and 0.5.
    RunSeconds(0.6f);
    EXPECT_EQ(counted, "012");
    EXPECT_EQ(plain, "...");
    EXPECT_EQ(noTimes, 0);
}

}  // namespace
}  // namespace wk
