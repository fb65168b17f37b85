// The real battle fought headless by the automatic player: the first rounds fall to the starting army, and later
// rounds to the army that the rounds before them paid for.
#include "balance/round_trial.hpp"

#include "balance/economy.hpp"
#include "balance/search.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk::balance {
namespace {

using HeadlessRoundTest = GameTest;

// A new player's kinds, none joined yet, so the merge guide and the greetings of new kinds come in the way.
TEST_F(HeadlessRoundTest, TheStartingArmyWinsTheFirstTwoRounds) {
    Boot(TrialRecord());
    for (const int round : {0, 1}) {
        BattleDataManager::Instance->data.listUpgradedSolidersLevel.fill(BattleData::kLocked);
        const Outcome outcome = FightRound(*session, round, {.soldierLevel = -1, .tanks = 1});
        EXPECT_TRUE(outcome.isDecided) << round;
        EXPECT_TRUE(outcome.isWon) << round;
    }
}

TEST_F(HeadlessRoundTest, LaterRoundsFallToTheArmyTheirEconomyPaidFor) {
    Boot(TrialRecord());
    for (const int round : {30, 54}) {
        const Economy economy = EconomyBefore(PullSourceManager::commonData, round);
        const Outcome outcome = FightRound(*session, round, {economy.soldierLevel, economy.tanks});
        EXPECT_TRUE(outcome.isWon) << round;
    }
}

}  // namespace
}  // namespace wk::balance
