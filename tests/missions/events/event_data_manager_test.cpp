/*
 * Tests two timed events: the snowflakes that refill on a countdown, and the monthly missions that
 * fill five slots for a window. Most tests boot a record or overwrite it in place, move time or
 * send progress, and compare the record afterwards. Wheel and Window return references into the
 * live data, so writing through them changes what the game itself uses.
 */
#include "missions/events/event_data_manager.hpp"

#include <set>

#include "foundation/app/game_controller.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Monthly = EventDataManager::BeautyMonthlyStats;
using testing::_;
using testing::ElementsAre;

class TimedEvents : public GameTest {
protected:
    static EventDataManager& Events() { return *EventDataManager::Instance; }
    static EventData::NoelWheelData& Wheel() { return Events().data.noelWheelData; }
    static EventData::BeautyMonthlyData& Window() { return Events().data.beautyMonthlyData; }
};

TEST_F(TimedEvents, SnowflakesCatchUpAtStartUp) {
    Boot();
    constexpr int kYear = 365 * WorldClockManager::kSecondsPerDay;
    // A flake takes 180 seconds and 15 is the cap. In the first case 500 - 100 = 400 seconds
    // remain after one flake, which is two more and 40 over: 13 flakes, with 180 - 40 = 140 to go.
    // A full wheel rests at 180, and values out of range are pulled back to 0 and 180.
    const struct {
        int count, seconds, away, countAfter, secondsAfter;
    } cases[] = {{10, 100, 500, 13, 140}, {10, 100, 99, 10, 1}, {0, 180, kYear, 15, 180}, {-9, 9999, 0, 0, 180}};
    for (const auto& c : cases) {
        Wheel() = {.snowFlakesPoint = c.count, .spinTime = c.seconds};
        WorldClockManager::offlineSecond = c.away;
        WorldClockManager::AfterInitDateFirstTime();
        EXPECT_EQ(Wheel().snowFlakesPoint, c.countAfter);
        EXPECT_EQ(Wheel().spinTime, c.secondsAfter);
        EXPECT_EQ(Events().noelWheelClock.IsRunning(), c.countAfter < 15);
    }
}

TEST_F(TimedEvents, SpentSnowflakesRefillUntilFullOrReset) {
    Boot();
    Events().ChangeSnowFlakes(-1);
    // The half second keeps the checks away from the moment of a tick. The two flakes are due 180
    // and 360 seconds after the first was spent, and the checks fall at 359.5 and 360.5.
    RunSeconds(100.5);
    Events().ChangeSnowFlakes(-1);
    EXPECT_EQ(Wheel().spinTime, 80) << "a running countdown goes on";
    RunSeconds(259);
    EXPECT_EQ(Wheel().snowFlakesPoint, 14);
    RunSeconds(1);
    EXPECT_EQ(Wheel().snowFlakesPoint, 15);
    EXPECT_FALSE(Events().noelWheelClock.IsRunning());

    // Spending starts the countdown again. If it outlived the reset, it would write into the fresh
    // record within the two seconds below.
    Events().ChangeSnowFlakes(-5);
    GameController::ResetLocalDataAndState();
    RunSeconds(2);
    EXPECT_EQ(Wheel().spinTime, 0);
}

TEST_F(TimedEvents, OnlyUnclaimedSlotsCountAndEachIsAnnouncedOnceAWindow) {
    Boot(R"({"eventData": {"beautyMonthlyData": {"currentMissionOrder": [0, 3, 13, 16, 19],
                                                 "isGetMissionReward": {"0": true}}}})");
    std::vector<int> done;
    Monthly::OnMissionDone.Add(&Events(), [&](int slot) { done.push_back(slot); });
    // Slot 0 is already claimed and kind 1 is in no slot, so neither counts. Kind 3 gains 2 and
    // kind 13 gains 3 * 2 = 6; its target of 3 is passed at 4, and the third step announces
    // nothing more.
    for (const int kind : {0, 1, 3, 13, 13, 13}) EventDataManager::ActionOnBeautyMonthlyEventChangeValue(kind, 2);
    EXPECT_THAT(Window().currentMissionValue, ElementsAre(0, 2, 6, 0, 0));
    EXPECT_TRUE(Play("until \"Mission complete!\\nCollect tanks: 3 (4/3)\""));

    // A new window clears the progress and lets slot 2 be announced again, hence 2 twice in done.
    Events().OnInitBeautyMonthlyEventDone(true);
    EXPECT_THAT(Window().currentMissionValue, testing::Each(0));
    EventDataManager::ActionOnBeautyMonthlyEventChangeValue(Window().currentMissionOrder[2], 6000);
    EXPECT_THAT(done, ElementsAre(2, 2));
    for (int kind = 0; kind < WeeklyMissionData::kMissionCount; ++kind)
        EXPECT_TRUE(LanguageManager::GetWord(Monthly::Describe(kind)));
}

TEST_F(TimedEvents, APulledKindOutsideTheTableIsDrawnAgainAndTheOtherSlotsStay) {
    Boot(R"({"eventData": {"beautyMonthlyData": {"currentMissionOrder": [4, 20, 7, -3, 9],
                                                 "currentMissionValue": [1, 2, 3, 4, 5]}}})");
    const auto& kinds = Window().currentMissionOrder;
    EXPECT_THAT(kinds, ElementsAre(4, _, 7, _, 9));
    EXPECT_THAT(kinds, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(20))));
    // A set drops duplicates, so equal sizes mean the two redrawn kinds repeat neither each other
    // nor a slot that stayed.
    EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), kinds.size());
    EXPECT_THAT(Window().currentMissionValue, ElementsAre(1, 0, 3, 0, 5));
}

}  // namespace
}  // namespace wk
