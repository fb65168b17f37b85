/*
 * Tests the event wheel twice: first its rules through actions and random draws, then the panel
 * that turns the wheel on screen. A spin costs snowflakes or, when too few are left, diamonds, and
 * adds the points of its sector to a bar. Points on the bar open milestones, which may be claimed
 * in any order, and claiming the last open one starts the bar over. The panel tests check that the
 * picture agrees with points that were credited before the wheel stopped.
 */
#include <array>
#include <map>

#include "events/schedule/onl_events_manager.hpp"
#include "events/wheel/claim_wheel_milestone.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "events/wheel/spin_noel_wheel.hpp"
#include "missions/events/event_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

using Noel = EventDataManager::NoelEventStats;

// Each milestone package, and each that the last milestone may draw, holds its own id in diamonds, so that what the
// player got tells which package it came from.
class NoelWheelTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        auto& packages = PullSourceManager::commonData.listPackageReward;
        // The highest package id used here is 48, so 50 entries cover them all.
        if (packages.size() < 50) packages.resize(50);
        // DiamondPackage gives the index of a package worth that many diamonds. The right side of
        // an assignment is evaluated first, so should the call lengthen the list, the left side is
        // looked up only afterwards.
        for (const int id : Noel::rewardIds) packages[id] = packages[test::DiamondPackage(ToFloat(id))];
        for (const int id : Noel::lastRewardIds) packages[id] = packages[test::DiamondPackage(ToFloat(id))];
        // Assigning the whole struct also puts the points and the claimed milestones back to their
        // defaults.
        Wheel() = {.snowFlakesPoint = 15};
        Diamonds() = 100;
    }

    static EventData::NoelWheelData& Wheel() { return EventDataManager::Instance->data.noelWheelData; }
    static Number& Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)]; }
    // The value of the single card is the package id; -1 stands for any other number of cards, so
    // a wrong payout can't pass for a package.
    static int PackageOf(const CardList& cards) {
        return cards.size() == 1 ? ToInt(cards.front()->coefficientValue) : -1;
    }

    test::Told told;
};

TEST_F(NoelWheelTest, SpinsTakeSnowflakesThenDiamondsAndPutTheSectorsPointsOnTheBar) {
    // The two currencies are never mixed: with 4 snowflakes the spin costs the full 50 diamonds
    // and the 4 stay. In the last row neither is enough, with 49 diamonds, so nothing is taken.
    const struct {
        int snowFlakes, diamonds;
        int snowAfter, diamondsAfter;
        bool refused;
    } cases[] = {
        {15, 100, 10, 100, false},  // and the regeneration starts
        {5, 100, 0, 100, false},   {4, 100, 4, 50, false}, {0, 50, 0, 0, false}, {4, 49, 4, 49, true},
    };
    for (const auto& c : cases) {
        Wheel() = {.currentPoint = 950, .snowFlakesPoint = c.snowFlakes};
        Diamonds() = c.diamonds;
        told.actions.clear();
        const NoelWheelOffer offer = Offer(SpinNoelWheel{});
        EXPECT_EQ(offer.snowFlakes, c.snowFlakes >= 5 ? 5 : 0);
        // The offer names the price even when the player can't pay it, as in the refused case.
        EXPECT_EQ(offer.diamonds, c.snowFlakes >= 5 ? 0 : 50);

        const NoelWheelSpun spun = Execute(SpinNoelWheel{});
        EXPECT_EQ(Wheel().snowFlakesPoint, c.snowAfter) << c.snowFlakes << " snowflakes";
        EXPECT_EQ(Diamonds().IntValue(), c.diamondsAfter) << c.snowFlakes << " snowflakes";
        if (c.refused) {
            EXPECT_EQ(Check(SpinNoelWheel{}).kind, Refusal::shortage);
            EXPECT_EQ(spun.sector, -1);
            EXPECT_EQ(Wheel().currentPoint, 950);
            EXPECT_TRUE(told.actions.empty());
            // A refused spin has sector -1, which must not reach the spinResult lookup below.
            continue;
        }
        ASSERT_GE(spun.sector, 0);
        ASSERT_LT(spun.sector, 10);
        EXPECT_EQ(spun.points, Noel::spinResult[spun.sector]);
        EXPECT_EQ(Wheel().currentPoint, 950 + spun.points) << "beyond the bar's 1,000 too";
        ASSERT_EQ(told.actions.size(), 1u);
        EXPECT_EQ(told.actions[0].kind, PlayerActionKind::spinNoelWheel);
        EXPECT_EQ(told.actions[0].detail, spun.sector);
        EXPECT_EQ(told.actions[0].amount, spun.points);
    }
    // Spending 5 of 15 snowflakes starts the clock that brings them back.
    Wheel() = {.snowFlakesPoint = 15};
    Execute(SpinNoelWheel{});
    EXPECT_TRUE(EventDataManager::Instance->noelWheelClock.IsRunning());
}

TEST_F(NoelWheelTest, SectorsAndLastRewardsAreDrawnByTheirRates) {
    constexpr int kDraws = 20000;
    std::array<int, 10> sectors{};
    for (int draw = 0; draw < kDraws; ++draw) {
        const int sector = EventDataManager::RandomSpin();
        ASSERT_GE(sector, 0);
        ASSERT_LT(sector, 10);
        ++sectors[sector];
    }
    // The margin is 240 draws, or 1.2 percentage points: a rate of 10 would expect 2000 hits and
    // accept 1760 to 2240.
    for (int sector = 0; sector < 10; ++sector)
        EXPECT_NEAR(sectors[sector], kDraws * Noel::spinRates[sector] / 100, kDraws * 0.012) << "sector " << sector;

    std::map<int, int> packages;
    for (int draw = 0; draw < kDraws; ++draw) ++packages[PackageOf(EventDataManager::RandomLastReward())];
    // Four packages at 24 percent and five at 0.8 percent make up the whole 100. The frequent ones
    // expect 4800 hits each and the scarce ones 160, give or take 80.
    for (const int id : {3, 13, 23, 39}) EXPECT_NEAR(packages[id], kDraws * 0.24, kDraws * 0.015) << id;
    for (const int id : {44, 45, 46, 47, 48}) EXPECT_NEAR(packages[id], kDraws * 0.008, kDraws * 0.004) << id;
    // A draw without exactly one card would be counted under -1 and make a tenth entry.
    EXPECT_EQ(packages.size(), 9u) << "nothing outside the nine";
}

TEST_F(NoelWheelTest, MileStonesOpenAtTheirPointsInAnyOrderAndAFullBarStartsOver) {
    Wheel() = {.currentPoint = 500, .snowFlakesPoint = 15};
    EXPECT_EQ(Check(ClaimWheelMileStone{3}).kind, Refusal::locked) << "before its points";
    const WheelMileStoneClaimed second = Execute(ClaimWheelMileStone{1});
    EXPECT_EQ(PackageOf(second.cards), 38);
    EXPECT_EQ(Check(ClaimWheelMileStone{1}).kind, Refusal::locked) << "taken";
    EXPECT_TRUE(Execute(ClaimWheelMileStone{1}).cards.empty());

    // Enough for every milestone and 550 beyond the full bar of 1,000, to show what a restart
    // keeps.
    Wheel().currentPoint = 1550;
    for (const int order : {4, 0, 3}) {
        const WheelMileStoneClaimed claimed = Execute(ClaimWheelMileStone{order});
        EXPECT_FALSE(claimed.isBarRestarted);
        // Milestone 4 draws its package at random, so its id can't be foretold.
        if (order < 4) EXPECT_EQ(PackageOf(claimed.cards), Noel::rewardIds[order]);
    }
    EXPECT_EQ(Wheel().rewardState, (std::array{true, true, false, true, true}));
    // Milestone 2 is the last one open, so this claim, and not the earlier one of milestone 4,
    // restarts the bar: 1,000 points are taken off and all five flags are cleared.
    const WheelMileStoneClaimed last = Execute(ClaimWheelMileStone{2});
    EXPECT_EQ(PackageOf(last.cards), 22);
    EXPECT_TRUE(last.isBarRestarted);
    EXPECT_EQ(Wheel().currentPoint, 550);
    EXPECT_EQ(Wheel().rewardState, (std::array<bool, 5>{}));
    // The 550 points left over open milestone 1 again at once, but fall short of milestone 2.
    EXPECT_FALSE(Check(ClaimWheelMileStone{1}));
    EXPECT_EQ(Check(ClaimWheelMileStone{2}).kind, Refusal::locked);

    // Five claims went through, and the refused ones told nothing.
    ASSERT_EQ(told.actions.size(), 5u);
    for (const PlayerAction& action : told.actions) EXPECT_EQ(action.kind, PlayerActionKind::claimNoelWheelMileStone);
    EXPECT_EQ(told.actions[0].detail, 1);
    EXPECT_EQ(told.actions[4].detail, 2);
    RunFrames(2);
    // The random package is worth at least 3 diamonds, the smallest id it can draw, so the sum is
    // a lower bound of 175.
    EXPECT_GE(Diamonds().IntValue(), 100 + 38 + 2 + 10 + 22 + 3) << "the reveal grants what was claimed";
}

}  // namespace
}  // namespace wk

namespace wk {
namespace {

// The panel in the city, open while the event runs.
class NoelWheelPanelTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        // Set by hand so that the panel opens whatever the event calendar says.
        OnlEventsManager::Instance->noelWheelEvent.eventState = EventState::InEvent;
        Panel().OpenPanel(true);
        RunSeconds(1);
    }
    static NoelWheelEventDisplay& Panel() { return *NoelWheelEventDisplay::Instance; }
    static EventData::NoelWheelData& Wheel() { return EventDataManager::Instance->data.noelWheelData; }
    static int SectorUnderThePointer() {
        const float angle = Panel().spinRewardTrans->rotation;
        // Exact equality is meant: the wheel must come to rest on the angle itself, and one that
        // is still turning gives -1.
        for (int sector = 0; sector < NoelWheelEventDisplay::kSectors; ++sector)
            if (angle == NoelWheelEventDisplay::RestAngle(sector)) return sector;
        return -1;
    }
};

TEST_F(NoelWheelPanelTest, TheWheelStopsOnTheSectorWhosePointsWereCreditedBeforeItStopped) {
    for (int spin = 0; spin < 3; ++spin) {
        const int before = Wheel().currentPoint;
        Panel().OnClickSpinBtn();
        RunSeconds(1);
        ASSERT_TRUE(Panel().isRotating);
        const int credited = Wheel().currentPoint - before;
        EXPECT_GT(credited, 0) << "on the bar while it still turns, so that leaving the city loses nothing";
        // This click comes in mid-turn and must be ignored; a second spin would raise the points
        // again.
        Panel().OnClickSpinBtn();
        EXPECT_EQ(Wheel().currentPoint - before, credited) << "no second spin while it turns";

        // With the second before it this makes 4.5, just past the length of a turn.
        RunSeconds(3.5);
        EXPECT_FALSE(Panel().isRotating) << "about four seconds";
        const int sector = SectorUnderThePointer();
        ASSERT_GE(sector, 0);
        // Compares points, not sector numbers, as the panel does not hand out the sector it drew.
        EXPECT_EQ(EventDataManager::NoelEventStats::spinResult[sector], credited);
        // Leaves time for what follows the stop before the next click.
        RunSeconds(3);
    }
    // Three spins at 5 use up the 15 snowflakes from the start, so the button now has to show the
    // diamond price.
    EXPECT_EQ(Wheel().snowFlakesPoint, 0);
    EXPECT_TRUE(Sees("\"50\"")) << "the price once snowflakes run short";
}

}  // namespace
}  // namespace wk
