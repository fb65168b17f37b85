/*
 * Toggles tanks in and out of a line-up of at most five and reads the resulting order straight
 * from the saved battle data, which SetUp fills with seven tanks and four chosen positions.
 */
#include "battle/barrack/change_line_up.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class ChangeLineUpTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        BattleData& data = BattleDataManager::Instance->data;
        data.listHeavyTanksData.clear();
        for (int i = 0; i < 7; ++i)
            data.listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(HeavyTankData{.id = i, .tier = 2}));
        data.listOrderHeavyTanksInBattle = {4, 0, 2, 6};
        BattleDataManager::Instance->InitStatsAllArmies();
    }
    static std::vector<int>& LineUp() { return BattleDataManager::Instance->data.listOrderHeavyTanksInBattle; }
};

TEST_F(ChangeLineUpTest, FillsTheFreeSlotsAndNeverASixth) {
    EXPECT_TRUE(Execute(ChangeLineUp{TankOrder{5}}));
    EXPECT_EQ(Check(ChangeLineUp{TankOrder{1}}).kind, Refusal::maxed);
    EXPECT_FALSE(Execute(ChangeLineUp{TankOrder{1}}));
    EXPECT_THAT(LineUp(), ElementsAre(4, 0, 2, 6, 5));

    // False here does not mean a refusal: tank 0 was in, so the same action takes it out, and that
    // frees the slot tank 1 is given on the next line, at the end of the order.
    EXPECT_FALSE(Execute(ChangeLineUp{TankOrder{0}})) << "taking one out";
    EXPECT_TRUE(Execute(ChangeLineUp{TankOrder{1}}));
    EXPECT_THAT(LineUp(), ElementsAre(4, 2, 6, 5, 1));
    for (const int order : {-1, 7}) EXPECT_EQ(Check(ChangeLineUp{TankOrder{order}}).kind, Refusal::locked);
}

}  // namespace
}  // namespace wk
