/*
 * Buys quiz tasks and suggestions for diamonds and checks the price, the refusals and that a
 * refused purchase changes nothing. The starting 15 diamonds pay for one purchase, so the second
 * in a test meets the shortage.
 */
#include "missions/government/buy_quiz_help.hpp"
#include "missions/government/government_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

// No task left and no suggestion, with 15 diamonds: enough for one purchase of 10, not for two.
class BuyQuizHelpTest : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"userAssetData": {"listCurrency": [0, 15, 0, 0]},
                 "governmentData": {"currentTask": 0, "cooldownTime": 120, "currentSuggestions": 0}})");
    }

    static GovernmentData& Data() { return GovernmentDataManager::Instance->data; }

    test::Told told;
};

TEST_F(BuyQuizHelpTest, TasksAndSuggestionsCostTenDiamondsEach) {
    EXPECT_EQ(Offer(BuyQuizTasks{}), (Currency{CurrencyType::diamond, 10}));
    Execute(BuyQuizTasks{});
    EXPECT_EQ(test::Diamonds(), 5);
    EXPECT_EQ(Data().currentTask, 10);
    // The 5 diamonds left would not pay for it either, so being full is tested before the price.
    EXPECT_EQ(Check(BuyQuizTasks{}).kind, Refusal::maxed);

    const Refusal refusal = Check(BuyQuizSuggestions{});
    EXPECT_EQ(refusal.kind, Refusal::shortage);
    // missing holds the whole price of 10, not the 5 that are lacking.
    EXPECT_EQ(refusal.missing, (Currency{CurrencyType::diamond, 10}));
    Execute(BuyQuizSuggestions{});
    EXPECT_EQ(test::Diamonds(), 5);
    EXPECT_EQ(Data().currentSuggestions, 0);

    ASSERT_EQ(told.actions.size(), 1u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::buyQuizTasks);
}

TEST_F(BuyQuizHelpTest, SuggestionsAreSetToTenWhateverTasksAreLeft) {
    Execute(BuyQuizSuggestions{});
    EXPECT_EQ(test::Diamonds(), 5);
    EXPECT_EQ(Data().currentSuggestions, 10);
    // The two purchases are independent: buying suggestions works with no task left and does not
    // add one.
    EXPECT_EQ(Data().currentTask, 0);
    ASSERT_EQ(told.actions.size(), 1u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::buyQuizSuggestions);
}

}  // namespace
}  // namespace wk
