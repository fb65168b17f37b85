/*
 * Drives coroutine tasks frame by frame and checks when they resume, when they die and what their
 * handles still reach. Start runs a task up to its first real wait; from there a frame resumes it
 * once that wait is over. Runner's coroutines leave their traces in steps and log, which the tests
 * read between frames.
 */
#include "engine/engine_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

struct Runner : Component {
    Task Count() {
        // Counts before it waits, so Start gives 1 and two frames make it 3.
        for (;; co_await NextFrame()) ++steps;
    }
    Task After(Wait wait, std::string label) {
        co_await wait;
        log.push_back(label);
    }
    Task Interrupt(Action fromInside) {
        // The wait lets the caller store the handle that Start returns before fromInside reaches
        // for it.
        co_await NextFrame();
        fromInside();
        log.push_back("step finished");
        co_await NextFrame();
        log.push_back("ran on");
    }
    TaskOf<int> Doubled(Future<int> input) { co_return 2 * co_await input; }
    Task Nested(Future<int> input) { steps = co_await Doubled(input); }

    int steps = 0;
    std::vector<std::string> log;
    TaskHandle handle;
};

using TaskTest = EngineTest;

TEST_F(TaskTest, WaitsFollowTheirOwnClocks) {
    auto& runner = NewNode().Add<Runner>();
    Time::SetScale(3);
    runner.Start(runner.After(RealSeconds(1), "real"));
    runner.Start(runner.After(GameSeconds(1), "game"));
    runner.Start(runner.After(RealSeconds(0), "zero"));
    runner.Start(runner.After(Frames(0), "at once"));
    EXPECT_THAT(runner.log, ElementsAre("at once"));
    // Twenty frames at scale 3 make one game second but only a third of a real one.
    RunFrames(20);
    EXPECT_THAT(runner.log, ElementsAre("at once", "zero", "game"));

    Time::SetScale(0);
    runner.Start(runner.After(GameSeconds(0.1f), "frozen"));
    // With the 20 before, this makes 59 frames: one short of a real second, which scale 0 does not
    // hold back.
    RunFrames(39);
    EXPECT_EQ(runner.log.back(), "game");
    RunFrames(1);
    EXPECT_EQ(runner.log.back(), "real");
}

TEST_F(TaskTest, DiesWithItsOwnerAndDoesNotComeBack) {
    Node& parent = NewNode();
    auto& runner = parent.AddChild("child").Add<Runner>();
    const TaskHandle task = runner.Start(runner.Count());
    RunFrames(2);
    parent.SetActive(false);
    // Started on an inactive node, this task must not run: steps stays at the 3 of the first task,
    // and reactivating the parent revives neither.
    runner.Start(runner.Count());
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(runner.steps, 3);
    EXPECT_FALSE(task.IsRunning());
}

// Task memory is reused; a handle kept from a task that died must not reach the one that took its place.
TEST_F(TaskTest, AHandleOutlivingItsTaskLeavesTheNextTaskAlone) {
    auto& first = NewNode().Add<Runner>();
    const TaskHandle old = first.Start(first.Count());
    first.node().Destroy();
    RunFrames(1);

    auto& second = NewNode().Add<Runner>();
    const TaskHandle fresh = second.Start(second.Count());
    old.Stop();
    RunFrames(2);

    EXPECT_FALSE(old.IsRunning());
    EXPECT_TRUE(fresh.IsRunning());
    EXPECT_EQ(second.steps, 3);
}

TEST_F(TaskTest, StoppedFromInsideFinishesItsStep) {
    const std::function<void(Runner&)> ways[] = {
        [](Runner& runner) { runner.handle.Stop(); },
        [](Runner& runner) { runner.StopAllTasks(); },
        [](Runner& runner) { runner.Restart(runner.handle, runner.Count()); },
    };
    for (const auto& way : ways) {
        auto& runner = NewNode().Add<Runner>();
        runner.handle = runner.Start(runner.Interrupt([&] { way(runner); }));
        // Enough frames for a task that was not stopped to log its second line.
        RunFrames(3);
        EXPECT_THAT(runner.log, ElementsAre("step finished"));
    }

    const Ref<Runner> doomed = NewNode().Add<Runner>();
    // The coroutine still writes to the component's log after Destroy, so the component must last
    // until that step is over.
    doomed->Start(doomed->Interrupt([&] { doomed->node().Destroy(); }));
    RunFrames(3);
    EXPECT_FALSE(doomed);
}

struct Late : Runner {
    void OnUpdate() override { log.push_back("update"); }
    void OnLateUpdate() override { log.push_back("late update"); }
    Task AtEnd() {
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
    Task WhenOpen() {
        co_await Until([this] { return isOpen; });
        log.push_back("open");
    }
    bool isOpen = false;
};

TEST_F(TaskTest, EndOfFrameComesAfterTheLateUpdatesAndAConditionIsAskedEachFrame) {
    auto& late = NewNode().Add<Late>();
    RunFrames(1);
    late.log.clear();
    late.Start(late.AtEnd());
    late.Start(late.WhenOpen());
    RunFrames(1);
    EXPECT_THAT(late.log, ElementsAre("update", "late update", "end of frame"));

    late.log.clear();
    late.isOpen = true;
    // Tasks waiting on a condition resume between the updates and the late updates.
    RunFrames(1);
    EXPECT_THAT(late.log, ElementsAre("update", "open", "late update"));
}

TEST_F(TaskTest, AwaitsNestedResults) {
    auto& runner = NewNode().Add<Runner>();
    const Future<int> answered, abandoned;
    runner.Start(runner.Nested(answered));
    // This one stays suspended to the end, so the 42 can come from the answered task alone, and
    // the engine goes down with a task still waiting.
    runner.Start(runner.Nested(abandoned));
    RunFrames(2);
    answered.Resolve(21);
    RunFrames(1);
    EXPECT_EQ(runner.steps, 42);
}

}  // namespace
}  // namespace wk
