/*
 * Claims the one-time reward of a VIP level and the reward for the day, then checks the balance,
 * the saved player fields and the reported actions. Level rewards are taken in order, with
 * currentVipReward as the index of the next row. The daily reward depends on the present VIP level
 * and is barred by isGetVipDailyReward once taken. Check gives a refusal or nothing, and Execute
 * must change nothing where Check refuses.
 */
#include "missions/vip/claim_vip_rewards.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

using test::Diamonds;

// At VIP 3, with the reward of VIP 2 next: it pays 11 diamonds, and VIP 3's daily reward 2.
class ClaimVipRewardsTest : public GameTest {
protected:
    void SetUp() override {
        Boot(
            R"({"userAssetData": {"vip": 3, "currentVipReward": 1, "isGetVipReward": false, "listCurrency": {"1": 0}}})");
        auto& rows = PullSourceManager::commonData.vipRewardStats;
        // Level rewards sit one row below their level, so VIP 2 is row 1, whereas the daily reward
        // of VIP 3 is in row 3.
        rows[1].vipReward = {test::DiamondPackage(11)};
        rows[3].vipDailyReward = {test::DiamondPackage(2)};
    }

    static UserAssetData& Player() { return UserAssetManager::Instance->data; }
    // Opens the daily reward's dialog and lets it settle, so the daily claim is tried with its
    // cards on screen, whether it is granted or refused.
    void ShowDailyReward() {
        Dialog::Instance->OpenRewardViewDialog(VipDailyRewardCards(), CardPackageViewDialog::RewardTexts());
        RunSeconds(0.5);
    }

    test::Told told;
};

TEST_F(ClaimVipRewardsTest, TheLevelRewardMovesOnAndTheDailyOneIsTakenForTheDay) {
    ASSERT_FALSE(Check(ClaimVipReward{}));
    Execute(ClaimVipReward{});
    GetCardPanel::Instance->TakeAllCards();
    RunSeconds(3);
    EXPECT_EQ(Diamonds(), 11);
    EXPECT_EQ(Player().currentVipReward, 2);
    // The next reward, index 2, belongs to VIP 3, which the player already has, so it can be
    // claimed without waiting for a higher level.
    EXPECT_FALSE(Player().isGetVipReward);

    ShowDailyReward();
    ASSERT_FALSE(Check(ClaimVipDailyReward{}));
    Execute(ClaimVipDailyReward{});
    RunSeconds(3);
    // The daily 2 come on top of the 11, and no TakeAllCards is needed for them.
    EXPECT_EQ(Diamonds(), 13);
    EXPECT_TRUE(Player().isGetVipDailyReward);

    ASSERT_EQ(told.actions.size(), 2u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::claimVipReward);
    // The level claim reports the index it had before moving on, 1, and the daily claim reports
    // the VIP level, 3.
    EXPECT_EQ(told.actions[0].detail, 1);
    EXPECT_EQ(told.actions[1].kind, PlayerActionKind::claimVipDailyReward);
    EXPECT_EQ(told.actions[1].detail, 3);
}

TEST_F(ClaimVipRewardsTest, RefusesAndChangesNothing) {
    const int rows = static_cast<int>(PullSourceManager::commonData.vipRewardStats.size());
    const struct {
        int next;
        bool isWaiting;
        Refusal::Kind refusal;
    } cases[] = {{4, true, Refusal::locked}, {rows, false, Refusal::maxed}};
    // Index 4 stands for VIP 5, which is above the player's 3, so it is locked. An index equal to
    // the row count is one past the last reward and answers maxed.
    for (const auto [next, isWaiting, refusal] : cases) {
        Player().currentVipReward = next;
        Player().isGetVipReward = isWaiting;
        EXPECT_EQ(Check(ClaimVipReward{}).kind, refusal) << next;
        Execute(ClaimVipReward{});
        EXPECT_EQ(Player().currentVipReward, next);
    }
    Player().isGetVipDailyReward = true;
    ShowDailyReward();
    EXPECT_EQ(Check(ClaimVipDailyReward{}).kind, Refusal::maxed);
    Execute(ClaimVipDailyReward{});
    RunSeconds(3);
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(told.actions.empty());
}

}  // namespace
}  // namespace wk
