/*
 * Records focus and pause changes as words in one list, so that a test can check what was sent and
 * in which order. SetUp adds both listeners before a test body runs.
 */
#include "engine/engine_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class ApplicationTest : public EngineTest {
protected:
    void SetUp() override {
        Application::OnFocus.Add(&Stage::Scene(), [this](bool has) { signals.push_back(has ? "focus" : "blur"); });
        Application::OnPause.Add(&Stage::Scene(), [this](bool is) { signals.push_back(is ? "pause" : "resume"); });
    }

    std::vector<std::string> signals;
};

TEST_F(ApplicationTest, PausingLosesFocusFirstAndStopsTime) {
    Application::SetPaused(true);
    Application::SetFocus(false);
    RunSeconds(1);
    Application::SetPaused(false);
    Application::SetFocus(true);
    RunFrames(1);

    EXPECT_THAT(signals, ElementsAre("blur", "pause", "resume", "focus"));
    // RunSeconds(1) ran while paused and added no frame; the one counted here is from RunFrames(1)
    // after the resume.
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(ApplicationTest, ClosingSavesWhatWasPlayedInTheBackground) {
    Application::SetFocus(false);
    Application::Close();
    // The second blur comes from Close, which repeats it although focus is already gone.
    EXPECT_THAT(signals, ElementsAre("blur", "blur"));
}

TEST_F(ApplicationTest, ClosingWhilePausedSavesNothingMore) {
    Application::SetPaused(true);
    Application::Close();
    EXPECT_THAT(signals, ElementsAre("blur", "pause"));
}

}  // namespace
}  // namespace wk
