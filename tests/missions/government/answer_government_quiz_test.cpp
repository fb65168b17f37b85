/*
 * Answers a government question through Check and Execute, and follows the effect on the four
 * stocks, the tasks left, the experience and the weekly mission count. SetUp fixes the points of
 * the first answer after booting, so the sums do not depend on the question table.
 */
#include "missions/government/answer_government_quiz.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

// Full tasks, every stock at 5400 seconds, and a question whose first answer adds 600 to the economy, takes 600 from
// society and leaves the rest, or nearly: the environment gains 2000, and stops at 7200.
class AnswerGovernmentQuizTest : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"userAssetData": {"level": 12, "currentExp": 0}})");
        // The record decides which question is current, so the entry is looked up through it. The
        // reference makes the change land in the shared table.
        auto& question = PullSourceManager::commonData.governmentQuesStats.at(Data().currentQuestion);
        question.answer1Point = {600, -600, 0, 2000};
    }

    static GovernmentData& Data() { return GovernmentDataManager::Instance->data; }
    static int Exp() { return UserAssetManager::Instance->data.currentExp.IntValue(); }

    test::Told told;
};

TEST_F(AnswerGovernmentQuizTest, AnAnswerMovesTheStocksUsesATaskAndPaysExperience) {
    ASSERT_EQ(Data().currentTask, 10);
    ASSERT_FALSE(Check(AnswerGovernmentQuiz{true}));
    Execute(AnswerGovernmentQuiz{true});
    // From 5400 each: + 600 = 6000, - 600 = 4800, unchanged, and + 2000 = 7400, which is cut to
    // 7200.
    EXPECT_THAT(Data().elementPoint, ElementsAre(6000, 4800, 5400, 7200));
    EXPECT_EQ(Data().currentTask, 9);
    EXPECT_EQ(Exp(), 100);
    EXPECT_EQ(MissionDataManager::Instance->weeklyData.missionProcess[WeeklyMissionControl::kGovernmentQuestion], 1);
    ASSERT_EQ(told.actions.size(), 1u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::answerGovernmentQuiz);
}

TEST_F(AnswerGovernmentQuizTest, WithoutATaskItRefusesAndChangesNothing) {
    Data().currentTask = 0;
    EXPECT_EQ(Check(AnswerGovernmentQuiz{true}).kind, Refusal::locked);
    // Execute is called in spite of the refusal, to show that it holds back by itself and does not
    // rely on the caller having asked Check.
    Execute(AnswerGovernmentQuiz{true});
    EXPECT_THAT(Data().elementPoint, ElementsAre(5400, 5400, 5400, 5400));
    EXPECT_EQ(Exp(), 0);
    EXPECT_TRUE(told.actions.empty());
}

}  // namespace
}  // namespace wk
