/*
 * Owns a game session and the pilot that plays it. Launch makes both, Boot also applies a record
 * patch and finishes the start-up, and Relaunch carries the state over into a new session.
 */
#include "support/game_test.hpp"

#include "pilot/sight.hpp"

namespace wk {

GameTest::~GameTest() {
    // A test that never launched has no session to ask.
    if (session) EXPECT_THAT(session->TakeContentFaults(), testing::IsEmpty());
}

void GameTest::Launch(const pilot::Carry& carry) {
    std::string error;
    session = pilot::Session::Launch(options, carry, error);
    Require(session != nullptr, error);
    pilot_ = std::make_unique<pilot::Pilot>(*session);
}

void GameTest::Boot(std::string_view recordPatch) {
    if (!recordPatch.empty()) {
        options.record = Json::Parse(recordPatch);
        Require(options.record.has_value(), "the record patch is not JSON");
    }
    Launch();
    ASSERT_TRUE(session->FinishStartUp()) << pilot::Sight().Tree();
}

void GameTest::Relaunch(double seconds, const std::function<void()>& meanwhile) {
    const pilot::Carry later = session->CarryAfter(seconds);
    EXPECT_THAT(session->TakeContentFaults(), testing::IsEmpty());
    // The pilot was built on the session, so it goes first. The carry and the faults are taken
    // before, while the session still exists.
    pilot_.reset();
    session.reset();
    if (meanwhile) meanwhile();
    Launch(later);
    ASSERT_TRUE(session->FinishStartUp()) << pilot::Sight().Tree();
}

bool GameTest::Play(std::string_view lines) {
    std::string error;
    const auto script = pilot::ParseScript(lines, WALLKEEP_TESTS_FOLDER "/journeys/(test)", error);
    Require(script.has_value(), error);
    // Stops at the first step that fails, so later steps do not run.
    return std::ranges::all_of(*script, [this](const pilot::Step& step) {
        const pilot::Failure failure = pilot_->Run(step.command);
        if (failure) ADD_FAILURE() << step.source << ": " << *failure << '\n' << pilot::Sight().Tree();
        return !failure;
    });
}

void GameTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) session->Frame();
}

bool GameTest::Sees(std::string_view target) const { return pilot::Sight().Shows(pilot::Target::From(target)); }

}  // namespace wk
