/*
 * Claims login boxes through Check and Execute and compares the box states, the diamonds and the
 * reported player actions. Check gives a refusal or nothing, and Execute carries out the claim.
 * Both work on the dailyStatus array of DailyRewardDataManager, which SetUp fills by hand after
 * Boot. A box can pay twice, first normally and then for a video.
 */
#include "missions/rewards/claim_login_reward.hpp"
#include "city/buffs/buff_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

using test::Diamonds;
using testing::ElementsAre;

// A box pays 6 diamonds; the Benefit Center of a new city adds 5, and this test 2 more. The third box was given up.
class ClaimLoginRewardTest : public GameTest {
protected:
    void SetUp() override {
        // The balance starts at 0, so Diamonds() later equals what the claims have paid.
        Boot(R"({"userAssetData": {"listCurrency": {"1": 0}}})");
        PullSourceManager::commonData.dailyRewardId = test::DiamondPackage(6);
        BuffManager::IncreaseRewardValueBenefit.SetBuffValue("test", 2);
        Days() = {0, 0, DailyRewardData::kGivenUp, 0, 0, 0, 0};
    }

    static std::array<int, 7>& Days() { return DailyRewardDataManager::Instance->data.dailyStatus; }
    // The cards of one claim have to be cleared away, and the panel given time to finish, before
    // the next claim or a look at the balance.
    void TakeCards() {
        GetCardPanel::Instance->TakeAllCards();
        RunSeconds(3);
    }

    // Collects the reported player actions in order; refused claims must leave it empty.
    test::Told told;
};

TEST_F(ClaimLoginRewardTest, ABoxPaysOnceAndOnceMoreAfterAVideo) {
    // The order matters: the second claim needs a box that was already taken once, and on an
    // untouched box it is refused as locked.
    for (const bool isTheFirstReceive : {true, false}) {
        const ClaimLoginReward action{.day = 1, .isTheFirstReceive = isTheFirstReceive};
        ASSERT_FALSE(Check(action));
        Execute(action);
        TakeCards();
    }
    // Both claims pay 6 + 5 + 2 = 13.
    EXPECT_EQ(Diamonds(), 2 * 13);
    EXPECT_EQ(Days()[1], DailyRewardData::kTakenTwice);
    ASSERT_EQ(told.actions.size(), 2u);
    EXPECT_EQ(told.actions[1].kind, PlayerActionKind::claimLoginReward);
    EXPECT_EQ(told.actions[1].detail, 1);
}

TEST_F(ClaimLoginRewardTest, RefusesAndChangesNothing) {
    Days()[0] = DailyRewardData::kTaken;
    Days()[1] = DailyRewardData::kTakenTwice;
    const struct {
        ClaimLoginReward action;
        // Boxes that are used up or given up answer maxed. A second claim before the first one,
        // and days outside 0 to 6, answer locked.
        Refusal::Kind refusal;
    } cases[] = {
        {{.day = 0}, Refusal::maxed},
        {{.day = 2}, Refusal::maxed},
        {{.day = 3, .isTheFirstReceive = false}, Refusal::locked},
        {{.day = 1, .isTheFirstReceive = false}, Refusal::maxed},
        {{.day = 7}, Refusal::locked},
        {{.day = -1}, Refusal::locked},
    };
    for (const auto& [action, refusal] : cases) {
        EXPECT_EQ(Check(action).kind, refusal) << action.day;
        // Execute runs in spite of the refusal, because it has to turn down a bad claim by itself,
        // including the out-of-range days.
        Execute(action);
    }
    RunSeconds(1);
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    EXPECT_THAT(Days(), ElementsAre(2, 3, 1, 0, 0, 0, 0));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(told.actions.empty());
}

}  // namespace
}  // namespace wk
