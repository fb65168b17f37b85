/*
 * Plays rescue maps through the booted game, from choosing a level and paying its energy to a
 * booked win, loss or skip. The number of passed maps and the stored rescue round together decide
 * the next level, so the tests set or read both. A touch of the goal only starts a win; its
 * confirmation two seconds later books the pass and allows the claim. OnWin and the other static
 * events are watched with an object of the scene as listener.
 */
#include "rescue/scene/hero_rescue_manager.hpp"

#include <set>

#include "city/assets/user_asset_manager.hpp"
#include "engine/assets/resources.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "rescue/maps/rescue_fixture.hpp"
#include "rescue/people/hero_rescue_player.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "rescue/scene/book_rescue_result.hpp"
#include "rescue/scene/claim_rescue_rewards.hpp"
#include "rescue/ui/do_rescue_dialog.hpp"
#include "rescue/ui/hero_rescue_ui_manager1.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

using RescueFlow = RescueTest;

int Passed() { return BattleDataManager::Instance->data.totalPassedRescue; }

// Below 80 passed maps the count itself is the level and the stored round is ignored: 11 passed
// with round 40 gives 11. From 80 on, a stored round from 0 to 119 comes back, so 30 gives 30,
// while -1 and 120 lead to a draw from 20 to 119.
TEST_F(RescueFlow, TheFirstEightyComeInOrderThenALostMapReturnsAndTheRestAreDrawn) {
    Boot();
    struct Case {
        int passed;
        int round;
        int level;  // -1: any drawn map
    };
    std::set<int> drawn;
    for (const Case& c : {Case{0, -1, 0}, Case{11, 40, 11}, Case{79, -1, 79}, Case{80, 30, 30}, Case{95, 119, 119},
                          Case{80, -1, -1}, Case{100, 120, -1}}) {
        BattleDataManager::Instance->data.totalPassedRescue = c.passed;
        PlayerPrefsManager::SetRescueRound(c.round);
        const int level = HeroRescueManager::ChooseLevel();
        if (c.level >= 0) {
            EXPECT_EQ(level, c.level) << c.passed << " passed, round " << c.round;
        } else {
            EXPECT_THAT(level, testing::AllOf(testing::Ge(20), testing::Le(119)));
            drawn.insert(level);
            EXPECT_EQ(PlayerPrefsManager::RescueRound(), -1) << "a map that does not exist is forgotten";
        }
    }
    // A bag of the hundred drawn maps: each once before any comes again.
    for (int i = 0; i < 98; ++i) drawn.insert(HeroRescueManager::ChooseLevel());
    // The two drawn cases of the table already took two maps, so 98 more complete the hundred
    // levels from 20 to 119. One repeat would leave the set short.
    EXPECT_EQ(drawn.size(), 100u);
}

TEST_F(RescueFlow, AMapThatThisVersionLacksGivesWayToOneItCarries) {
    Boot();
    EXPECT_EQ(HeroRescueManager::PlayableLevel(3), 3);
    // Which map steps in is left open; the test only asks that a resource exists at its path.
    for (const int level : {119, 500, -1}) {
        const int played = HeroRescueManager::PlayableLevel(level);
        EXPECT_TRUE(Resources::Has(MapResourcePath(played))) << level << " gave " << played;
    }
}

TEST_F(RescueFlow, AnEntryPaysItsEnergyOnceHoweverOftenItIsPressed) {
    Boot();
    Dialog::Instance->OpenRescueSignalDialog(2);
    RunSeconds(1);
    // The balance is read after the dialog has opened and before either press, so the difference
    // of 10 comes from the presses alone.
    const auto energy = UserAssetManager::Instance->Balance(CurrencyType::energy).IntValue();
    // Both in the frame before the loading panel covers the button.
    Dialog::DoRescueDialogI->OnClickRescueBtn();
    Dialog::DoRescueDialogI->OnClickRescueBtn();
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::energy).IntValue(), energy - 10);
    EXPECT_EQ(BattleDataManager::currentSelectingRescueOrder, 2);
    EXPECT_TRUE(session->RunFor(20, [] { return HeroRescueManager::isGameRunning; }));
}

TEST_F(RescueFlow, PastTheEightiethALostDrawnMapOutlivesARestartAndAWinDrawsAgain) {
    Boot();
    BattleDataManager::Instance->data.totalPassedRescue = 85;
    PlayerPrefsManager::SetRescueRound(-1);
    const int lost = HeroRescueManager::ChooseLevel();
    // Booking a loss stores the level as the round to play again. With 85 maps passed, that round
    // takes precedence over a draw.
    Execute(BookRescueResult{BookRescueResult::lost, lost});
    RunFrames(2);  // the game keeps what an action changed at the end of its frame
    // A new run of the app starts a new bag, so only the kept round can bring the lost map back.
    Relaunch(60, [] { HeroRescueManager::mapRandom.reset(); });
    EXPECT_EQ(HeroRescueManager::ChooseLevel(), lost);
    Execute(BookRescueResult{BookRescueResult::won, lost});
    // The win clears the stored round and raises the count from 85 to 86, so the next choice is a
    // draw again.
    EXPECT_EQ(PlayerPrefsManager::RescueRound(), -1);
    EXPECT_EQ(Passed(), 86);
}

TEST_F(RescueFlow, WhenItsMapCannotBeMadeBackLeavesAtOnce) {
    EnterMap(0);
    HeroRescueManager& rescue = *HeroRescueManager::Instance;
    // No map exists for level 500, so StartGame reports one content fault and leaves nothing to
    // play.
    rescue.currentLevel = 500;
    rescue.StartGame();
    EXPECT_THAT(session->TakeContentFaults(), testing::SizeIs(1));
    ASSERT_TRUE(Tap("backBtn"));
    EXPECT_TRUE(session->RunFor(10, [] { return !HeroRescueManager::Instance && !LoadSceneManager::isLoading; }))
        << "no question, and no result, can end a map that is not there";
}

TEST_F(RescueFlow, AWinIsConfirmedTwoSecondsLaterUnlessALossComesFirst) {
    EnterMap(0);
    HeroRescueManager& rescue = *HeroRescueManager::Instance;
    int wins = 0;
    HeroRescueManager::OnWin.Add(&rescue, [&wins] { ++wins; });
    rescue.ActionOnWin();
    RunSeconds(1);
    rescue.ActionOnWin();  // a second touch of the goal changes nothing
    // The loss comes one second after the first touch, inside the two seconds before a win is
    // confirmed, and cancels it. The next two seconds carry the clock past that moment, so a win
    // still pending would be counted.
    rescue.LoseGame(false);
    RunSeconds(2);
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(HeroRescueManager::isWin);
    EXPECT_EQ(Passed(), 0);
    EXPECT_EQ(PlayerPrefsManager::RescueRound(), 0) << "the lost map is the one to play again";
    // Check returns the refusal, so a true value means that the rewards cannot be claimed.
    EXPECT_TRUE(Check(ClaimRescueRewards{0}));
}

TEST_F(RescueFlow, AConfirmedWinPassesTheMapFillsTheTracksAndPaysOnlyOnce) {
    EnterMap(0);
    HeroRescueManager& rescue = *HeroRescueManager::Instance;
    int wins = 0;
    HeroRescueManager::OnWin.Add(&rescue, [&wins] { ++wins; });
    rescue.ActionOnWin();
    // Slightly more than the two seconds of the confirmation, so that it has surely run.
    RunSeconds(2.1);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(HeroRescueManager::isWin);
    EXPECT_EQ(Passed(), 1);
    EXPECT_EQ(PlayerPrefsManager::RescueRound(), -1);
    EXPECT_EQ(HeroRescueDataManager::Instance->data.passedLevelTotal, 1);
    EXPECT_EQ(HeroRescueDataManager::Instance->data.passedLevel1, 1);
    rescue.LoseGame(false);  // too late: the map is over
    EXPECT_TRUE(HeroRescueManager::isWin);

    int claims = 0;
    PlayerActions::OnPlayerAction.Add(&rescue, [&claims](const PlayerAction& action) {
        // The comparison adds 1 for a claim and 0 for any other action, since the event reports
        // every kind of player action.
        claims += action.kind == PlayerActionKind::claimRescueRewards;
    });
    ASSERT_TRUE(Tap("resultOkBtn"));
    // A second press in the same frame, before the loading panel covers the button.
    HeroRescueUIManager1::Instance->OnClickResultOkBtn();
    EXPECT_EQ(claims, 1);
}

TEST_F(RescueFlow, ASkipCountsAsPassedShowsDefeatAndPaysNothing) {
    EnterMap(3);
    ASSERT_TRUE(Tap("ignoreBtn"));
    RunSeconds(1);
    ASSERT_TRUE(Tap("mainBtn"));
    RunSeconds(1);
    EXPECT_FALSE(HeroRescueManager::isGameRunning || HeroRescueManager::isWin);
    // Skipping map 3 moves the count on to 4 just as a win would, although isWin stays false and
    // the claim is refused.
    EXPECT_EQ(Passed(), 4);
    EXPECT_EQ(PlayerPrefsManager::RescueRound(), -1);
    EXPECT_TRUE(Sees("defeatPanel"));
    EXPECT_TRUE(Check(ClaimRescueRewards{3}));
}

TEST_F(RescueFlow, TheCountersSpeakAtZeroEveryTimeAndTheKeyPiecesOnce) {
    EnterMap(0);
    MapLevelManager& map = *HeroRescueManager::Instance->currentMap;
    int empties = 0;
    int starts = 0;
    MapLevelManager::OnAllZombieDie.Add(&map, [&empties] { ++empties; });
    MapLevelManager::OnDoneListKeyAction.Add(&map, [&starts] { ++starts; });
    // Setting 2 stays silent, while 0 and -1 each raise the event, which makes two. A negative
    // count is stored as 0.
    MapLevelManager::CurrentZombieNumb(2);
    MapLevelManager::CurrentZombieNumb(0);
    MapLevelManager::CurrentZombieNumb(-1);
    EXPECT_EQ(empties, 2);
    EXPECT_EQ(MapLevelManager::CurrentZombieNumb(), 0);

    ASSERT_TRUE(TapNamed("pin"));
    RunSeconds(1.5);
    // Pulling the pin has already completed the key actions, so this further check must not raise
    // the event a second time.
    map.CheckListKeyAction();
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace wk
