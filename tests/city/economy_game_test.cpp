#include "city/buffs/buff_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using EconomyGame = GameTest;

TEST_F(EconomyGame, PulledMineAndCardRunAndStandStillThroughAYearAway) {
    Boot(R"({"goldMineData": {"listGoldFactory": [{"tier": 0, "upgradedNumber": [0, 0, 0, 0], "currentCapacity": 0}]},
             "techsData": {"freeTurnsToSpin": 3,
                           "listCurrentTech": [{"level": 1, "coefficientValue": 20, "time": 125, "techType": 2}]}})");
    Play(R"(wait 9
            expect /goldMineData/listGoldFactory/0/currentCapacity > 0
            away 31536000
            wait 2
            expect /goldMineData/listGoldFactory/0/currentCapacity < 5
            expect /techsData/listCurrentTech/0/time > 90
            expect /techsData/freeTurnsToSpin == 30)");
    EXPECT_EQ(BuffManager::IncreaseFactorySpeed.GetBuffValue("RARE"), 20);
}

}  // namespace
}  // namespace wk
