/*
 * Runs the whole game from stored player records to check what survives a long absence and what a
 * reset clears. Each test boots a record, lets the clocks run, then reads the state back through
 * record paths in a script and through the managers directly.
 */
#include <fstream>

#include "battle/army/battle_data_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using EconomyGame = GameTest;

TEST_F(EconomyGame, PulledMineAndCardRunAndStandStillThroughAYearAway) {
    Boot(R"({"goldMineData": {"listGoldFactory": [{"tier": 0, "upgradedNumber": [0, 0, 0, 0], "currentCapacity": 0}]},
             "techsData": {"freeTurnsToSpin": 3,
                           "listCurrentTech": [{"level": 1, "coefficientValue": 20, "time": 125, "techType": 2}]}})");
    // Over the year away neither production nor the card's clock may run: the container stays
    // below 5 and the 125 s card loses only the few seconds really played, staying above 90. The
    // free turns, in contrast, end at 30.
    Play(R"(wait 9
            expect /goldMineData/listGoldFactory/0/currentCapacity > 0
            away 31536000
            wait 2
            expect /goldMineData/listGoldFactory/0/currentCapacity < 5
            expect /techsData/listCurrentTech/0/time > 90
            expect /techsData/freeTurnsToSpin == 30)");
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffValue("RARE"), 20);
}

TEST_F(EconomyGame, AResetLeavesNothingOfTheOldArmyBuffsOrClocks) {
    std::ifstream record(WALLKEEP_TESTS_FOLDER "/records/chapter6.json");
    Boot(std::string(std::istreambuf_iterator<char>(record), {}));
    BattleDataManager& army = *BattleDataManager::Instance;
    // Spending a steal, a signal and a rescue turn, and starting a reward reset and auto collect,
    // puts clocks in motion before the reset, so any that outlived it would show in the values
    // read later.
    army.stealDataControl.RemoveTurn();
    army.RemoveSignalDataOnRadar(army.data.signalDatas[0]);
    HeroRescueDataManager::Instance->turnDataControl.RemoveTurn();
    HeroRescueDataManager::Instance->StartResetRewardProcess(0, true);
    GoldFactoryDataManager::Instance->StartAutoCollect();
    RunSeconds(3);
    ASSERT_EQ(army.Tanks().size(), 2u);

    FirebaseManager::Instance->ResetGameData();
    RunSeconds(3);
    ASSERT_TRUE(session->FinishStartUp());
    Play(R"(wait 10
            expect /userAssetData/listCurrency/0 == 10000
            expect /goldMineData/autoCollectTime == 0
            expect /battleData/currentSteal == 10
            expect /battleData/currentStealCd == 0
            expect /battleData/currentSignalTurn == 50
            expect /battleData/currentSignalCd == 0
            expect /beautyData/randomDate == 10
            expect /heroRescueData/currentSignal == 30
            expect /heroRescueData/cooldownTime1 == 0)");
    EXPECT_TRUE(army.Tanks().empty());
    EXPECT_EQ(army.GetSoliderStats(0).damage, PullSourceManager::commonData.listSolidersStats[0].damage);
    for (Buff* buff :
         {&BuffManager::IncreaseTankAttack, &BuffManager::IncreaseFactorySpeed, &BuffManager::IncreaseRegenEnergy})
        EXPECT_EQ(buff->GetBuffTotal(), 0) << buff->id;
    // This buff is a multiplier, so its neutral total is 1 where the others have 0.
    EXPECT_EQ(BuffManager::MultipleMinedGoldFactory.GetBuffTotal(), 1);

    // The first tank after the reset must get the first position, which a leftover from the old
    // two-tank army would disturb.
    army.AddHeavyTankData(army.GetRandomIdTank());
    EXPECT_EQ(army.PositionOf(TankOrder{0}), TankPosition{0});
}

}  // namespace
}  // namespace wk
