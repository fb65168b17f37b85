/*
 * Covers the login reward cycles, the buff on the login cards and the timed online box in the city
 * menu. The cycles are driven by setting the clock fields directly and calling the start-up hook.
 * The online box is driven through the UI: finishing a chapter makes it appear, a countdown from
 * listOnlineRewardStats opens it, and a claim starts the next countdown. Its remaining time lives
 * in DailyRewardDataManager, which is why it survives a reload of the scene.
 */
#include "city/buffs/buff_manager.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/claim_login_reward.hpp"
#include "missions/rewards/daily_reward_control.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Rewards = GameTest;

TEST_F(Rewards, ACycleIsResetWhenItBeganAfterTheLastStartUp) {
    Boot();
    const struct {
        int day, lastStartUp;
        // Box cycles start every 7 days, and coffer cycles every 28 days counted from day 7. A
        // reset needs a start later than the last start-up: 14 after 13 resets the boxes alone,
        // while 15 after 14 resets nothing because the cycle began on day 14 itself.
        bool resetsBoxes, resetsCoffers;
    } cases[] = {{6, 0, false, false},   {7, 6, true, true},   {7, 7, false, false},   {14, 13, true, false},
                 {15, 14, false, false}, {35, 30, true, true}, {36, 35, false, false}, {80, 10, true, true}};
    DailyRewardData& data = DailyRewardDataManager::Instance->data;
    for (const auto& c : cases) {
        // Everything is marked as taken, so a 0 in the last entry shows that the reset ran through
        // to the end.
        data.dailyStatus.fill(DailyRewardData::kTaken);
        data.weeklyStatus.fill(DailyRewardData::kTaken);
        WorldClockManager::totalDay = c.day;
        WorldClockManager::numberOfDayInWeek = c.day % 7;
        // The hook works from the days spent away, so the last start-up is given as a difference:
        // day 35 and start-up 30 make 5.
        WorldClockManager::offlineDay2 = c.day - c.lastStartUp;
        WorldClockManager::AfterInitDateFirstTime();
        EXPECT_EQ(data.dailyStatus.back() == 0, c.resetsBoxes) << "day " << c.day;
        EXPECT_EQ(data.weeklyStatus.back() == 0, c.resetsCoffers) << "day " << c.day;
    }
}

TEST_F(Rewards, TheBenefitBuffIsAddedToTheDiamondsAlone) {
    Boot();
    const CardList plain = LoginRewardCards();
    BuffManager::IncreaseRewardValueBenefit.SetBuffValue("test", 20);
    const CardList raised = LoginRewardCards();
    ASSERT_EQ(raised.size(), 3u);
    // The card at index 1 holds the diamonds and gains the whole 20; the cards on either side keep
    // their values.
    for (std::size_t i = 0; i < raised.size(); ++i)
        EXPECT_EQ(raised[i]->coefficientValue - plain[i]->coefficientValue, i == 1 ? 20 : 0);
}

TEST_F(Rewards, TheOnlineBoxWalksItsTableAndOutlivesTheCity) {
    Boot();
    // The last number of a row is the wait in seconds. The first box opens after 2, and the second
    // row is used again once the table ends, so both claims leave 20 on the countdown.
    PullSourceManager::commonData.listOnlineRewardStats = {{1, 0, 2}, {1, 0, 20}};
    EXPECT_FALSE(Sees("onlRewardBoxBtn"));
    MissionDataManager::Instance->mainData.currentMainMissionChapter = 2;
    UIMainMenuControl::Instance->OnGetRewardDoneChapter(1);
    // The reference is to the saved reward and not to the menu's control, so it can still be read
    // after the scene is loaded again.
    const auto& box =
        DailyRewardDataManager::Instance->GetOnlReward(UIMainMenuControl::Instance->onlReward->rewardName);
    const auto claim = [&] {
        // An ASSERT inside a lambda leaves just the lambda, so the test itself goes on after a
        // failure here.
        ASSERT_TRUE(Play("until \"Open!\"\ntap onlRewardBoxBtn\nwait 0.5\ntap normalBtn"));
        EXPECT_EQ(box.currentTime, 20);
    };
    const auto reenter = [&] {
        LoadSceneManager::LoadScene(SceneName::MainMenu, false);
        RunSeconds(5);
    };
    claim();
    reenter();
    // The five seconds spent in reenter come off the 20.
    EXPECT_NEAR(box.currentTime, 15, 1);
    EXPECT_FALSE(Sees("\"Open!\""));
    RunSeconds(16);
    reenter();
    EXPECT_TRUE(Sees("onlRewardBoxBtn/highLightBox"));
    claim();
}

TEST_F(Rewards, OnlyAVideoWatchedToItsEndOpensTheBox) {
    Boot(R"({"userAssetData": {"isNoAds": false}})");
    PullSourceManager::verGame = "0.1.0";
    // The second wait of 600 seconds is long enough to be recognised: 09:58 on the box means that
    // a new countdown has begun.
    PullSourceManager::commonData.listOnlineRewardStats = {{1, 0, 1}, {1, 0, 600}};
    UIMainMenuControl::Instance->OnGetRewardDoneChapter(1);
    const OnlineRewardControl& box = *UIMainMenuControl::Instance->onlReward;
    // Going back one second into the video breaks it off, and the reward must still be waiting.
    ASSERT_TRUE(Play("wait 2\ntap onlRewardBoxBtn\nwait 0.5\ntap adsBtn\nwait 1\nback\nwait 3\nsee normalBtn"));
    EXPECT_TRUE(box.isHasReward);
    ASSERT_TRUE(Play("tap adsBtn\nuntil \"09:58\"\nnot-see normalBtn"));
    EXPECT_FALSE(box.isHasReward);
}

}  // namespace
}  // namespace wk
