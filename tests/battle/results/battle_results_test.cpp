/*
 * Ends battles by hand and checks what the record, the purse, the panels and the buttons show
 * afterwards. EndGame lets the first end of a battle through, while a direct call of OnEndGame
 * reaches the results again. Rewards and progress are written at once; the panels and the flying
 * experience follow over the next seconds of game time. The retry and next buttons charge energy
 * and start loading, and AttackRound is also run on its own to see which rounds it admits and what
 * it charges.
 */
#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/results/attack_round.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/core/time.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/data/tutorial_data.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/game_test.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

// Bound to the shared tables themselves, so a write through it changes what the game reads.
FirebaseCommonData& tables = PullSourceManager::commonData;
BattleDataManager& Army() { return *BattleDataManager::Instance; }
Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
ResultBattleManager& Results() { return *ResultBattleManager::Instance; }

// Three rounds of ten zombies (nine and the boss), two potions and five energy each, whose gold card is worth 500;
// the player may attack rounds 0 and 1, and has chosen round 1 on hard.
class BattleResults : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "battle_end";
        Launch();
        // The boss is not part of the amount: 9 + 1 makes ten zombies. rewardRoundIds picks
        // package 0, whose first currency card gets its value just below.
        tables.listRoundData.assign(3, {.listTurnData = {{.listZombies = {{.amount = 9}}}},
                                        .rewardRoundIds = {0},
                                        .potionPerZombie = 2,
                                        .energy = 5});
        tables.listPackageReward[0].listCurrencyCards[0].coefficientValue = 500;
        // Rounds count from 0, so 1 is the second of the three rows. The difficulty is written
        // after the round is chosen, so the tests fight on hard whatever the choice does to it.
        Army().data.attackableZombie = 1;
        Army().UpdateRoundDetailOnChoiceZombie(1);
        Army().levelOfDifficult = 1;
        for (CurrencyType type : {CurrencyType::gold, CurrencyType::potion}) Purse(type) = 0;
        Purse(CurrencyType::energy) = 100;
        // High enough that the experience raises no level, with a mine that makes gold worth something.
        UserAssetManager::Instance->data.level = 30;
        UserAssetManager::Instance->data.currentExp = 0;
        GoldFactoryDataManager::Instance->AddAndRunFactory().StartOperationOfFactory();
        goldCoeff = GoldFactoryDataManager::Instance->GoldMineCoeff();
        // With a coefficient of 0 the expected gold would be 0 too, and a victory that paid
        // nothing would pass. A failure here skips the test body, but TearDown still runs.
        ASSERT_GT(goldCoeff, 0);
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static bool Shown(const Ref<Node>& panel) { return panel->IsActiveInHierarchy(); }

    ListenerId listener{};
    std::vector<PlayerAction> told;
    int goldCoeff = 1;
};

TEST_F(BattleResults, AVictoryRaisesTheFrontierAndPaysOnceByTheDifficulty) {
    // Both counters are compared with their values before the battle, so the test does not depend
    // on what the launched record holds.
    const int weekly = MissionDataManager::Instance->weeklyData.missionProcess[WeeklyMissionControl::kWinBattle];
    const int battles = BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kKillZombieBattle);
    // The result has to bring the time scale back to 1, which shows only if the battle ran faster.
    Time::SetScale(3);
    BattleFieldControl::EndGame(true);
    EXPECT_FALSE(BattleFieldControl::isGameRunning);
    // Paid at once: gold 500 x round 2 x hard's 3, ten zombies' potions x 3, and the experience as it stands.
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 3000 * goldCoeff);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 60);
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 200);
    EXPECT_EQ(Army().data.attackableZombie, 2);
    EXPECT_TRUE(TutorialDataManager::Instance->CheckTut(TutorialData::firstBattle));
    EXPECT_EQ(MissionDataManager::Instance->weeklyData.missionProcess[WeeklyMissionControl::kWinBattle], weekly + 1);
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kKillZombieBattle),
              battles + 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::winZombieBattle);
    EXPECT_EQ(told[0].detail, 1);
    EXPECT_EQ(told[0].amount, 1);

    RunSeconds(0.5);
    // The payment above does not wait for the panel, which opens between 0.5 and 1.7 seconds after
    // the end.
    EXPECT_FALSE(Shown(Results().victoryPanel));
    RunSeconds(1.2);
    EXPECT_TRUE(Shown(Results().victoryPanel));
    EXPECT_FALSE(Shown(Results().defeatPanel));
    EXPECT_EQ(Time::Scale(), 1);

    // Winning a round below the frontier leaves it, and a second win of the same battle pays nothing.
    BattleFieldControl::OnEndGame(true);
    // The chosen round is still 1 while the frontier is 2, and OnEndGame goes around the field's
    // own guard, so the results themselves have to turn the repeat away.
    RunSeconds(2);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 3000 * goldCoeff);
    EXPECT_EQ(Army().data.attackableZombie, 2);
    EXPECT_EQ(told.size(), 1u);
}

// The experience is in the record with the victory; its flight to the player's level only shows it, once.
TEST_F(BattleResults, TheExperienceWonFliesToTheLevelAndPopsUpItsAmountWithoutPayingAgain) {
    int started = 0;
    std::vector<int> landed;
    // Both callbacks refer to locals of this test, so they have to be removed before it returns.
    // The checks in between use EXPECT, which lets a failing test go on to the removal.
    const ListenerId start = MoneyEffect::OnStartGetExpEffect.AddUnowned([&] { ++started; });
    const ListenerId done =
        MoneyEffect::OnDoneGetExpEffect.AddUnowned([&](const Number& amount) { landed.push_back(amount.IntValue()); });
    BattleFieldControl::EndGame(true);
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 200);
    EXPECT_FALSE(Sees("UserManager/Header/userInfor"));
    RunSeconds(1.2);
    EXPECT_TRUE(Sees("UserManager/Header/userInfor"));
    // The header with the level is already out, but the flight has not begun; the script below
    // waits for its amount.
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(Play(R"(until addedMoneyBg/addedMoneyText 4
        see "+200"
        wait 1.6
        not-see addedMoneyBg/addedMoneyText)"));
    MoneyEffect::OnStartGetExpEffect.Remove(start);
    MoneyEffect::OnDoneGetExpEffect.Remove(done);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(landed, std::vector{200});
    // Landing reports 200 and adds nothing; a second payment would leave 400.
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 200);
}

TEST_F(BattleResults, ADefeatStopsTheBattleAndPaysNothing) {
    Time::SetScale(3);
    BattleFieldControl::EndGame(false);
    EXPECT_FALSE(BattleFieldControl::isGameRunning);
    RunSeconds(1.2);
    EXPECT_TRUE(Shown(Results().defeatPanel));
    EXPECT_FALSE(Shown(Results().victoryPanel));
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(Results().defeatTryAgainBtn->node()));
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 0);
    EXPECT_EQ(Purse(CurrencyType::energy).IntValue(), 100);
    EXPECT_EQ(Army().data.attackableZombie, 1);
    EXPECT_TRUE(told.empty());

    // A retry charges the round again, once however fast it is pressed.
    Results().defeatTryAgainBtn->onClick();
    Results().defeatTryAgainBtn->onClick();
    // Round 1 on hard costs 5 x (1 + 1) = 10. No frame runs between the two presses, so if both
    // counted, the purse would be at 80 and two actions told.
    EXPECT_EQ(Purse(CurrencyType::energy).IntValue(), 90);
    EXPECT_TRUE(LoadSceneManager::isLoading);
    EXPECT_EQ(told.size(), 1u);
}

// The field lets only its first end through; the results hold even when both reach them in one frame.
TEST_F(BattleResults, AWinAndALossInOneFrameShowOnePanelAndPayOnce) {
    ASSERT_TRUE(Tap("bothBtn"));
    BattleFieldControl::EndGame(false);
    BattleFieldControl::EndGame(true);
    // A defeat is sent in again after each second, so it reaches the results at several stages of
    // the victory and must not replace it at any of them.
    for (int second = 0; second < 3; ++second) {
        RunSeconds(1);
        BattleFieldControl::OnEndGame(false);
    }
    EXPECT_TRUE(Shown(Results().victoryPanel));
    EXPECT_FALSE(Shown(Results().defeatPanel));
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 3000 * goldCoeff);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 60);
    EXPECT_EQ(told.size(), 1u);
}

// round is both the round fought and the frontier before the win. alpha is that of the next
// button, and also chooses the branch of the test: 1 starts the next battle, any other value
// expects a refusal. A case that is not offered returns before alpha is read.
struct NextLevelCase {
    int chapter;
    int round;
    bool isOffered;
    float alpha;
};

class NextLevel : public BattleResults, public testing::WithParamInterface<NextLevelCase> {};

TEST_P(NextLevel, IsOfferedPastChapterFiveAndNeverPastTheLastRow) {
    const auto [chapter, round, isOffered, alpha] = GetParam();
    MissionDataManager::Instance->mainData.currentMainMissionChapter = chapter;
    Army().data.attackableZombie = round;
    Army().UpdateRoundDetailOnChoiceZombie(round);
    Army().levelOfDifficult = 1;
    BattleFieldControl::EndGame(true);
    RunSeconds(2);
    EXPECT_TRUE(Shown(Results().victoryExitBtn->node()));
    EXPECT_EQ(Shown(Results().victoryNextBtn->node()), isOffered);
    EXPECT_EQ(Shown(Results().victoryTryAgainBtn->node()), isOffered);
    if (!isOffered) return;
    EXPECT_EQ(Results().victoryNextBtn->face->color.a, alpha);
    // Labels count from 1 and the next round is round + 1, so winning round 1 offers "Level 3".
    EXPECT_TRUE(Sees(fmt::format("\"Level {}\"", round + 2)));
    if (alpha == 1) {
        // The next level costs what the finished one did, at its difficulty, and no radar signal points at it.
        tables.listRoundData[static_cast<std::size_t>(round) + 1].energy = 7;
        ASSERT_TRUE(Tap("victoryNextBtn"));
        // The finished row's 5 x 2 = 10 is charged; the 7 just written into the next row would
        // have cost 14 and left 86.
        EXPECT_EQ(Purse(CurrencyType::energy).IntValue(), 90);
        EXPECT_TRUE(LoadSceneManager::isLoading);
        EXPECT_EQ(Army().zombieLevel, round + 1);
        EXPECT_EQ(Army().levelOfDifficult, 1);
        EXPECT_EQ(BattleDataManager::currentSelectingZombieOrder, AttackRound::kNoSpot);
        return;
    }
    // Past the last row the button refuses: nothing is spent and the battle does not start.
    ASSERT_TRUE(Tap("victoryNextBtn"));
    RunSeconds(0.3);
    EXPECT_EQ(Purse(CurrencyType::energy).IntValue(), 100);
    EXPECT_FALSE(LoadSceneManager::isLoading);
    EXPECT_TRUE(Sees("\"Defeat the zombies of the previous level first!\""));
}

// Round 1 has row 2 after it, while round 2 is the last of the three rows, so its next button is
// shown but dim.
INSTANTIATE_TEST_SUITE_P(BattleResults, NextLevel,
                         testing::Values(NextLevelCase{5, 1, false, 1}, NextLevelCase{6, 1, true, 1},
                                         NextLevelCase{6, 2, true, 0.5f}));

TEST_F(BattleResults, AnAttackChargesTheRoundItNamesAndRefusesARoundWithoutARow) {
    // The price is the row's 5 times the difficulty plus one: 10, 15 and 5, together 30 of the
    // 100, so no case fails for lack of energy. Among the locked ones, round 2 has a row but lies
    // beyond the frontier at 1, rounds 3 and -1 have no row, and difficulty 3 is out of range.
    const struct {
        AttackRound action;
        Refusal::Kind refusal;
        int energy;
    } cases[] = {
        {{.zombieLevel = 1, .levelOfDifficult = 1, .spotOrder = 4}, Refusal::none, 10},
        {{.zombieLevel = 0, .levelOfDifficult = 2}, Refusal::none, 15},
        // The next level costs the finished level's energy.
        {{.zombieLevel = 1, .levelOfDifficult = 0, .priceLevel = 0}, Refusal::none, 5},
        {{.zombieLevel = 2}, Refusal::locked, 0},
        {{.zombieLevel = 3}, Refusal::locked, 0},
        {{.zombieLevel = -1}, Refusal::locked, 0},
        {{.zombieLevel = 1, .levelOfDifficult = 3}, Refusal::locked, 0},
    };
    BattleDataManager::currentSelectingZombieOrder = 7;
    for (const auto& [action, refusal, energy] : cases) {
        SCOPED_TRACE(action.zombieLevel);
        const Number before = Purse(CurrencyType::energy);
        EXPECT_EQ(Check(action).kind, refusal);
        // Refused cases are executed as well and must cost 0.
        Execute(action);
        EXPECT_EQ(before.Subtract(Purse(CurrencyType::energy)).IntValue(), energy);
        if (refusal) continue;
        EXPECT_EQ(Army().zombieLevel, action.zombieLevel);
        EXPECT_EQ(Army().levelOfDifficult, action.levelOfDifficult);
        EXPECT_EQ(Army().EnergyForRound(), 5 * (action.levelOfDifficult + 1));
    }
    // The first attack replaces the 7 with its spot 4; the later ones name no spot and leave it.
    EXPECT_EQ(BattleDataManager::currentSelectingZombieOrder, 4);
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::attackZombieRound);

    Purse(CurrencyType::energy) = 9;
    const Refusal shortage = Check(AttackRound{.zombieLevel = 1, .levelOfDifficult = 1});
    EXPECT_EQ(shortage.kind, Refusal::shortage);
    // missing holds the whole price of 10, not the one unit that is lacking.
    EXPECT_EQ(shortage.missing, (Currency{CurrencyType::energy, 10}));
}

}  // namespace
}  // namespace wk
