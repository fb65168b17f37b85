/*
 * Tests the countdown clock and the turns that refill by it. The fixture's Start logs each tick
 * and then kDone, so the log shows both the values and when a countdown ended. Time moves only
 * through simulated frames, and InitTimeOnBackToTheGame stands for an absence without any frames.
 */
#include "engine/engine_test.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/cooldown_turn.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class Countdown : public EngineTest {
protected:
    // Below any time a countdown reports, so it can't be mistaken for a tick.
    static constexpr int kDone = -100;

    void Start(ClockManager& clock, int time, bool isRealTime = true) {
        clock.StartClockDown(
            time, isRealTime, [this](int left) { log.push_back(left); }, [this] { log.push_back(kDone); });
    }

    Component& owner = NewNode().Add<Component>();
    std::vector<int> log;
};

// The first tick comes inside the start call. Starting at 0 therefore logs 0 and the end at once,
// and 9 logs one tick before the start at 2 replaces it. The 12 seconds would be long enough for
// the dropped clock to show itself.
TEST_F(Countdown, TicksAtOnceAndARestartDropsTheOldOne) {
    ClockManager clock(owner);
    Start(clock, 0);
    Start(clock, 9);
    Start(clock, 2);
    RunSeconds(12);
    EXPECT_THAT(log, ElementsAre(0, kDone, 9, 2, 1, 0, kDone));
    EXPECT_FALSE(clock.IsRunning());
}

TEST_F(Countdown, DoesNotDriftOnUnevenFramesAndFollowsTheTimeScale) {
    ClockManager real(owner), game(owner);
    Start(real, 1000);
    Start(game, 1000, false);
    Time::SetScale(2);
    // 1001 frames of 0.3 seconds make 300.3 seconds, so the real clock falls from 1000 to 700. At
    // double speed the game clock loses 600 and stands at 400.
    for (int i = 0; i < 1001; ++i) engine.Frame(0.3f);
    EXPECT_EQ(real.CurrentTime(), 700);
    EXPECT_EQ(game.CurrentTime(), 400);
}

TEST_F(Countdown, MayBeStoppedOrDestroyedFromItsOwnTick) {
    auto clock = std::make_unique<ClockManager>(owner);
    // Stops during the very first tick, while StartClockDown is still running. The end callback
    // must not follow.
    clock->StartClockDown(5, true, [&](int) { clock->StopClock(); }, [this] { log.push_back(kDone); });
    RunSeconds(6);
    clock->StartClockDown(
        5, true,
        [&](int left) {
            // Destroys the clock from inside its own callback, so after a tick the clock must not
            // touch its members without knowing that it still exists.
            if (left == 4) clock.reset();
        },
        [this] { log.push_back(kDone); });
    RunSeconds(6);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Countdown, AResetStopsAllButLocalOnes) {
    ClockManager shared(owner), local(owner, true);
    Start(shared, 5);
    Start(local, 5);
    GameController::OnResetLocalGame();
    EXPECT_FALSE(shared.IsRunning());
    EXPECT_TRUE(local.IsRunning());
}

// In the first case 1500 seconds away use up the 600 left and a second 600, giving two turns, and
// the last 300 leave 300 to go. Turns stop at 5 with the cooldown back at 600. A cooldown of 0 is
// due at once, and a full set ignores the absence.
TEST_F(Countdown, TurnsCreditAnAbsence) {
    const struct {
        int turns, seconds, away, turnsAfter, secondsAfter;
    } cases[] = {
        {1, 600, 1500, 3, 300}, {2, 100, 100, 3, 600}, {2, 100, 10000, 5, 600}, {2, 0, 0, 3, 600}, {5, 7, 90, 5, 7}};
    for (const auto& c : cases) {
        CooldownTurn turns(5, 600, owner);
        turns.SetupData(c.turns, c.seconds);
        turns.InitTimeOnBackToTheGame(c.away);
        EXPECT_EQ(std::tuple(turns.CurrentTurn(), turns.CurrentCd(), turns.IsRunning()),
                  std::tuple(c.turnsAfter, c.secondsAfter, c.turnsAfter < 5));
    }
}

TEST_F(Countdown, ACatchUpThatFillsTheTurnsEndsTheOldCooldown) {
    CooldownTurn turns(2, 10, owner);
    std::vector<bool> states;
    turns.OnClockChangeState.Add(&owner, [&](bool isOn) { states.push_back(isOn); });
    turns.SetupData(2, 0);
    turns.RemoveTurn();
    RunSeconds(8);
    turns.InitTimeOnBackToTheGame(60);
    // One start and one end: the catch-up must report the end of the running cooldown exactly
    // once.
    EXPECT_THAT(states, ElementsAre(true, false));

    turns.RemoveTurn();
    // The old cooldown had 2 seconds left. Still one turn after 9 seconds shows that a fresh 10
    // seconds began and the old clock is gone.
    RunSeconds(9);
    EXPECT_EQ(turns.CurrentTurn(), 1);
    RunSeconds(2);
    EXPECT_EQ(turns.CurrentTurn(), 2);
    EXPECT_FALSE(turns.IsRunning());
}

}  // namespace
}  // namespace wk
