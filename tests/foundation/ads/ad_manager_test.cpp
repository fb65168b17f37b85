/*
 * Asks for rewarded ads in a booted game and counts each payout in a callback. One test pays with
 * diamonds until they run short; the other plays a video, closes it early and then lets it finish.
 * Both go through AskForReward, which runs a second of game time so that the outcome has arrived
 * before the checks.
 */
#include "foundation/ads/ad_manager.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class AdManagerTest : public GameTest {
protected:
    void AskForReward() {
        AdManager::ShowRewardAd([this] { ++rewards; });
        RunSeconds(1);
    }

    int rewards = 0;
};

TEST_F(AdManagerTest, APlayerWithoutAdsPaysDiamonds) {
    Boot(R"({"userAssetData": {"listCurrency": {"1": 19}}})");
    AskForReward();
    // The first request takes 19 diamonds down to 9, so it costs 10, and 9 cannot cover this
    // second one.
    AskForReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond), Number(9));
}

TEST_F(AdManagerTest, OnlyATestBuildPlaysVideosAndOnlyAWholeOnePays) {
    Boot(R"({"userAssetData": {"isNoAds": false}})");
    RunSeconds(2);
    AskForReward();
    EXPECT_FALSE(Sees("sloganText"));

    PullSourceManager::verGame = "0.1.0";
    AskForReward();
    EXPECT_TRUE(AdManager::isRewardedVideoRunning);
    Tap("RewardedVideo/closeBtn");
    // Longer than a whole video takes further down, so a reward that was merely late would be
    // counted here.
    RunSeconds(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdManager::isRewardedVideoRunning);

    AskForReward();
    EXPECT_TRUE(Sees("sloganText"));
    RunSeconds(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Sees("sloganText"));
}

}  // namespace
}  // namespace wk
