/*
 * Covers the government quiz from its stocks and their buffs to the panel where questions are
 * answered and tasks bought. A test either calls the data manager directly or uses Introduce to
 * open the quiz tab and then plays taps on it. The stocks drain, and tasks come back, once
 * RunGovernmentQues has started them.
 */
#include <set>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "missions/government/government_control.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class Quiz : public GameTest {
protected:
    static GovernmentDataManager& Manager() { return *GovernmentDataManager::Instance; }
    static GovernmentData& Data() { return Manager().data; }

    // As the story does it.
    void Introduce() {
        BenefitRewardControl& centre = *BenefitRewardControl::Instance;
        centre.SetupLock(BenefitRewardControl::kQuizTab, true);
        Manager().RunGovernmentQues();
        GovernmentControl::Instance->Setup();
        centre.OpenPanel(false);
        // A failed ASSERT ends just this helper, and the test that called it goes on.
        ASSERT_TRUE(Play("wait 0.1\ntap tabs/tab3\nwait 0.5"));
    }
};

TEST_F(Quiz, StocksSetTheirBuffsAndStayWithinBounds) {
    Boot();
    RunSeconds(2);
    EXPECT_THAT(Data().elementPoint, testing::Each(5400)) << "nothing drains before the story";

    // The values sit around the limits: 1799 gives the penalty of -1, 1800 already gives 1, and
    // 5400 and 6000 give 5. RunGovernmentQues then sets the buffs from them.
    Data().elementPoint = {5400, 1799, 1800, 6000};
    Manager().RunGovernmentQues();
    EXPECT_EQ(BuffManager::DecreaseArmyUpgradeMoney.GetBuffValue("government0"), 5);
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffValue("government1"), -1);
    EXPECT_EQ(BuffManager::IncreaseTankStats.GetBuffValue("government2"), 1);
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffValue("government3"), 5);

    // The second answer pushes past both ends: 5400 - 9000 stops at 0, while 1799 + 9000 and 6000
    // + 3000 stop at 7200.
    PullSourceManager::commonData.governmentQuesStats[0].answer2Point = {-9000, 9000, 0, 3000};
    Manager().DoneTask(false);
    EXPECT_THAT(Data().elementPoint, ElementsAre(0, 7200, 1800, 7200));
    // Long enough for one drain of 1 per stock. The empty stock stays at 0, and the third slips
    // from 1800 to 1799, which turns its bonus into a penalty.
    RunSeconds(1.5);
    EXPECT_THAT(Data().elementPoint, ElementsAre(0, 7199, 1799, 7199));
    // A penalty may act on another buff than the bonus of the same stock, so the stock at 0 is
    // looked up here under a different one than before.
    EXPECT_EQ(BuffManager::DecreaseFactoryUpgradeMoney.GetBuffValue("government0"), -1);
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffValue("government1"), 5);
    EXPECT_EQ(BuffManager::IncreaseSoldierAttack.GetBuffValue("government2"), -1);
}

TEST_F(Quiz, TimeAwayBringsTasksBackAndSparesTheStocks) {
    Boot(R"({"governmentData": {"currentTask": 1, "cooldownTime": 100}})");
    Introduce();
    ASSERT_TRUE(Play("tap answerBtn1\ntap nextTaskBtn\nwait 0.5\nnot-see answerBtn0\nnot-see quesText"));
    const int stock = Data().elementPoint[3];
    // The first task is due after at most 100 seconds, and the 300 left bring one more. At one
    // point a second the stock would lose about 400, so the tolerance of 5 proves that absence
    // costs nothing.
    Away(400);
    RunSeconds(1);
    EXPECT_EQ(Data().currentTask, 2);
    EXPECT_NEAR(Data().elementPoint[3], stock, 5);
    EXPECT_TRUE(Sees("answerBtn0"));
}

TEST_F(Quiz, TasksAreRefilledOnlyForTheFullPrice) {
    // Nine diamonds are one short of the price, so the first OK buys nothing and the diamond added
    // later makes it exact.
    Boot(R"({"governmentData": {"currentTask": 0, "cooldownTime": 180}, "userAssetData": {"listCurrency": {"1": 9}}})");
    Introduce();
    ASSERT_TRUE(Play("tap nextTaskBtn\nwait 0.5\ntap \"OK\"\nwait 0.5"));
    EXPECT_EQ(Data().currentTask, 0);
    UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::diamond, 1});
    ASSERT_TRUE(Play("tap \"OK\"\nwait 0.5\nsee answerBtn0\nexpect /userAssetData/listCurrency/1 == 0"));
    EXPECT_EQ(Data().currentTask, 10);
}

// A word or a rig that is missing fails the test by itself.
TEST_F(Quiz, EveryQuestionComesOnceARoundEvenFromARecordBeyondTheTable) {
    Boot(R"({"governmentData": {"currentQuestion": 500}})");
    Introduce();
    const std::size_t count = PullSourceManager::commonData.governmentQuesStats.size();
    std::set<int> asked;
    for (std::size_t i = 0; i < count; ++i) {
        asked.insert(Data().currentQuestion);
        Manager().DoneTask(true);
        // Each answer uses a task, so they are refilled to let the loop go through the whole
        // table.
        Manager().turnDataControl.BuyFull();
        // Shows the next question in the panel, which is where its words and its rig are looked
        // up.
        GovernmentControl::Instance->Setup();
    }
    EXPECT_EQ(asked.size(), count);
    // The set is sorted, so its last entry is the highest question asked; one below count shows
    // that the 500 was replaced.
    EXPECT_LT(*asked.rbegin(), static_cast<int>(count));
}

}  // namespace
}  // namespace wk
