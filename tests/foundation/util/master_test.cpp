#include "foundation/util/master.hpp"

#include "engine/canvas/image.hpp"
#include "engine/engine_test.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/tween/dotween_manager.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

TEST(Master, TimeTextsChangeFormAtEachUnit) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "07", "7s"},
        {60, "01:00", "01m 00s"},
        {3599, "59:59", "59m 59s"},
        {3600, "01:00:00", "01h 00m 00s"},
        {86400, "1d 00:00:00", "24h 00m 00s"},
        {90061, "1d 01:01:01", "25h 01m 01s"},
    };
    for (const auto& [seconds, countdown, withUnits] : cases) {
        EXPECT_EQ(Master::ConvertSecond(seconds), countdown);
        EXPECT_EQ(Master::ConvertSecondWithPara(seconds), withUnits);
    }
    EXPECT_EQ(Master::ConvertSecond2(3725), "02:05");
    EXPECT_EQ(Master::ConvertMinute(1439), "23h 59m");
    EXPECT_EQ(Master::ConvertMinute(1440), "01d 00h 00m");
}

TEST(Master, VersionsCompareByNumberAndMalformedOnesAreEqual) {
    EXPECT_LT(Master::CheckVer("1.0.9", "1.0.10"), 0);
    EXPECT_GT(Master::CheckVer("1.2.0", "1.2"), 0);
    for (const char* malformed : {"", "2", "1.", "1..2", "1.-2", "1.2b", "1.2.3.4.5", "99999999999.0"})
        EXPECT_EQ(Master::CheckVer("1.5", malformed), 0) << malformed;
}

TEST(Master, GrowthTruncatesEachStepAndSaturates) {
    EXPECT_EQ(Master::IncreaseValues(15, 3, 10), 18);
    EXPECT_EQ(Master::IncreaseValues(1000, 500, 50), std::numeric_limits<int>::max());
    EXPECT_EQ(Master::GetTotalMoneyUpgrade(100, 3, 10), Number(331));
}

TEST(Master, PicksStayInsideWhatIsAllowed) {
    std::set<int> full, partial, allowed;
    for (int i = 0; i < 300; ++i) {
        full.insert(Master::RandomRate(std::array{50.0f, 0.0f, 50.0f}));
        partial.insert(Master::RandomRate(std::array{60.0f}));
        allowed.insert(Master::RandomRangeExcept(2, 6, std::array{3, 4}));
    }
    EXPECT_THAT(full, ElementsAre(0, 2));
    EXPECT_THAT(partial, ElementsAre(0, 1));
    EXPECT_THAT(allowed, ElementsAre(2, 5));
    EXPECT_EQ(Master::RandomRangeExcept(3, 5, std::array{3, 4}), 3);
}

TEST(Master, TheHighestAndLowestDrawsStayInsideTheirSlots) {
    // Seeds whose first draw is the largest below 100, and 0.
    constexpr std::uint64_t kTopSeed = 3747935, kBottomSeed = 5618432;
    const auto firstDraw = [](std::uint64_t seed, auto pick) {
        Random::Seed(seed);
        return pick();
    };
    EXPECT_TRUE(firstDraw(kTopSeed, [] { return Master::RandomRate(100); }));
    EXPECT_EQ(firstDraw(kTopSeed, [] { return Master::RandomRate(std::array{50.0f, 50.0f}); }), 1);
    EXPECT_FALSE(firstDraw(kBottomSeed, [] { return Master::RandomRate(0); }));
    EXPECT_EQ(firstDraw(kBottomSeed, [] { return Master::RandomRate(std::array{0.0f, 50.0f}); }), 1);
}

using EffectsTest = EngineTest;

TEST_F(EffectsTest, TasksCallAtOnceOnlyWhenTheySaySo) {
    auto& owner = NewNode().Add<Component>();
    int noFrames = 0, noSeconds = 0, noTimes = 0;
    std::string counted, plain;
    owner.Start(Master::WaitForFrame([&] { ++noFrames; }, 0));
    owner.Start(Master::WaitAndDoIE(0, [&] { ++noSeconds; }));
    owner.Start(Master::RepeatCall(0.1f, 0, [&](int) { ++noTimes; }));
    owner.Start(Master::RepeatCall(0.1f, 3, [&](int i) { counted += std::to_string(i); }));
    owner.Start(Master::RepeatCall(0.25f, [&] { plain += '.'; }));
    EXPECT_EQ(noFrames, 1);
    EXPECT_EQ(noSeconds, 0);
    EXPECT_EQ(counted, "0");
    EXPECT_EQ(plain, "");

    RunFrames(1);
    EXPECT_EQ(noSeconds, 1);
    EXPECT_EQ(plain, ".");
    RunSeconds(0.6f);
    EXPECT_EQ(counted, "012");
    EXPECT_EQ(plain, "...");
    EXPECT_EQ(noTimes, 0);
}

TEST_F(EffectsTest, AnimationsCountFramesTheirOwnWayAndLoopUntilStopped) {
    auto& renderer = NewNode().Add<SpriteRenderer>();
    auto& image = NewNode().Add<Image>();
    std::string once, looped;
    const auto logTo = [](std::string& log) {
        return AnimationOptions{.onRun = [&log](int i) { log += std::to_string(i); },
                                .onComplete = [&log] { log += '.'; }};
    };
    Master::PlayAnimationFPS(renderer, std::vector<Sprite>(3), 24, false, renderer, logTo(once));
    const TaskHandle loop = Master::PlayAnimationTime(image, std::vector<Sprite>(3), 0.3f, true, image, logTo(looped));
    RunSeconds(0.7f);
    Master::StopAnimation(loop);
    RunSeconds(1);
    EXPECT_EQ(once, "012.");
    EXPECT_EQ(looped, "123.123.1");
}

TEST_F(EffectsTest, ChainsEndAtRestOnTimeAndDieWithTheirTarget) {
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
