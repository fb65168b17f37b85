/*
 * Drives the panel that describes a zombie spot on the world map and starts the attack on it. The
 * fixture prepares the frontier and one round's row, loads the map, and then the tests open the
 * panel with a spot, its round and its position. What the attack button does depends on the round:
 * it starts the battle, leads to a spot of the frontier, or does nothing. Throughout, the energy
 * balance shows whether an attack was paid for, and BattleDataManager holds the choices that the
 * battle receives.
 */
#include "worldmap/zombie_spot/infor_zombie_panel.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/world_map_markers.hpp"

namespace wk {
namespace {

FirebaseCommonData& tables = PullSourceManager::commonData;
BattleDataManager& Army() { return *BattleDataManager::Instance; }
InforZombiePanel& Panel() { return *InforZombiePanel::Instance; }
Number& Energy() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::energy)]; }

// The map with the frontier at round 3, whose boss is a level-2 Shambler worth 450 at the lowest difficulty.
class ZombieSpotPanel : public GameTest {
protected:
    void SetUp() override {
        Boot();
        // The frontier and the row are in place before the map loads, so whatever the scene reads
        // on opening is already the test's own.
        Army().data.attackableZombie = 3;
        tables.listRoundData[3] = {.bossData = {.id = 0, .level = 1, .zombieSize = ZombieSize::boss},
                                   .listTurnData = {{.listZombies = {{.amount = 20}}}},
                                   .rewardRoundIds = {1},
                                   .potionPerZombie = 3,
                                   .energy = 6};
        LoadSceneManager::LoadScene(SceneName::WorldMap, false);
        ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
        RunSeconds(1);
        Energy() = 100;
    }
};

TEST_F(ZombieSpotPanel, ShowsTheRoundAndEachDifficultyFromItsBaseValues) {
    // A leftover from an earlier spot, which opening the panel has to reset to 0.
    Army().levelOfDifficult = 2;
    Panel().OpenInforZombiePanel(10, 3, {1.239f, -0.5f});
    RunFrames(2);
    EXPECT_TRUE(Panel().IsOpen);
    EXPECT_EQ(Army().levelOfDifficult, 0);
    EXPECT_TRUE(Sees("\"Shambler (Lv.2)\""));
    // The 20 zombies of the only turn and the boss.
    EXPECT_TRUE(Sees("\"21\""));
    // Coordinates are shown times 100 with the fraction cut off, not rounded: 1.239 gives 123.
    EXPECT_TRUE(Sees("\"(123, -50)\""));
    EXPECT_TRUE(Sees("\"13Km\""));
    EXPECT_TRUE(Sees("\"Attack\""));

    // Taken at difficulty 0. The loop ends there again, so finding the same text afterwards shows
    // that zombiePower stays the base value and the factors do not pile up.
    const std::string basePower = Army().zombiePower.DisplayNumber();
    const struct {
        int difficulty;
        int power;
        // The row's 6 energy times the difficulty plus one: 6, 12 and 18.
        const char* energy;
    } cases[] = {{2, 20, "18"}, {1, 10, "12"}, {0, 1, "6"}};
    for (const auto& [difficulty, power, energy] : cases) {
        SCOPED_TRACE(difficulty);
        ASSERT_TRUE(Tap(fmt::format("levelOfDifficultBtn{}", difficulty)));
        EXPECT_EQ(Army().levelOfDifficult, difficulty);
        EXPECT_TRUE(Sees(fmt::format("\"{}\"", Army().zombiePower.Multiply(ToFloat(power)).DisplayNumber())));
        EXPECT_TRUE(Sees(fmt::format("\"{}\"", energy)));
    }
    EXPECT_TRUE(Sees(fmt::format("\"{}\"", basePower)));

    // Closing takes the boss away, so the next spot shows only its own.
    Panel().ClosePanel();
    EXPECT_FALSE(Panel().IsOpen);
    EXPECT_FALSE(Panel().zombieImage->Get<Image>()->sprite);
}

TEST_F(ZombieSpotPanel, ALockedRoundLeadsToASpotOfTheFrontier) {
    // Spots come three to a round, so spot 12 is the first of round 4, one past the frontier.
    Panel().OpenInforZombiePanel(12, 4, {2, 2});
    RunFrames(2);
    EXPECT_FALSE(Panel().IsAttackable());
    // Texts count rounds from one, so this is the frontier, index 3.
    EXPECT_TRUE(Sees("\"Win round 4 first to reach this nest.\""));
    EXPECT_TRUE(Sees("\"Go\""));
    EXPECT_FALSE(Panel().rewardsView->node().IsActiveInHierarchy());

    ASSERT_TRUE(Tap("attackBtn"));
    RunSeconds(1);
    EXPECT_FALSE(Panel().IsOpen);
    const auto* spot = dynamic_cast<ZombieWorldMap*>(SearchWorldMapPanel::Instance->currentSelectedObj.Get());
    ASSERT_NE(spot, nullptr);
    // The map has moved its selection to a spot of the frontier round, and going there was free.
    EXPECT_EQ(spot->levelRound, 3);
    EXPECT_EQ(Energy().IntValue(), 100);
}

// A spot past the last row opens, but cannot be attacked and costs nothing.
TEST_F(ZombieSpotPanel, ASpotWithoutARoundIsDimmedAndTakesNothing) {
    const int rows = static_cast<int>(tables.listRoundData.size());
    // The frontier lies beyond the spot's round, so the missing row is what blocks the attack and
    // not the lock. Index `rows` is the first without a row.
    Army().data.attackableZombie = rows + 5;
    Panel().OpenInforZombiePanel(3 * rows, rows, {0, 1});
    RunFrames(2);
    EXPECT_FALSE(Panel().IsAttackable());
    EXPECT_EQ(Panel().attackBtn->face->color.a, 0.5f);
    EXPECT_TRUE(Sees("\"Scouts have not mapped this nest yet. Come back after the next update!\""));
    ASSERT_TRUE(Tap("attackBtn"));
    RunFrames(2);
    EXPECT_TRUE(Panel().IsOpen);
    EXPECT_EQ(Energy().IntValue(), 100);
    EXPECT_FALSE(LoadSceneManager::isLoading);
}

// Short of energy the refill offer opens and the map stays; with enough, the price is paid once however fast the
// button is pressed, and the battle gets the round, the difficulty and the spot.
TEST_F(ZombieSpotPanel, AnAttackPaysOnceAndLeavesForTheBattle) {
    // Difficulty 1 costs 12, so this is one short.
    Energy() = 11;
    Panel().OpenInforZombiePanel(10, 3, {1, 1});
    RunFrames(2);
    ASSERT_TRUE(Tap("levelOfDifficultBtn1"));
    ASSERT_TRUE(Tap("attackBtn"));
    RunSeconds(0.5);
    EXPECT_TRUE(Dialog::CheckOpeningDialog(*Dialog::NormalSmallDialogI));
    EXPECT_EQ(Energy().IntValue(), 11);
    EXPECT_FALSE(LoadSceneManager::isLoading);
    Dialog::Instance->CloseAllCurrentDialogs();

    Energy() = 100;
    // Cleared so that the 10 found below must come from the attack itself.
    BattleDataManager::currentSelectingZombieOrder = 0;
    // The handler is called directly, with no frame between the two calls, so the second arrives
    // while the scene is still loading. Paying twice would leave 76.
    Panel().attackBtn->onClick();
    Panel().attackBtn->onClick();
    EXPECT_EQ(Energy().IntValue(), 88);
    EXPECT_TRUE(LoadSceneManager::isLoading);
    EXPECT_EQ(BattleDataManager::currentSelectingZombieOrder, 10);
    EXPECT_EQ(Army().zombieLevel, 3);
    EXPECT_EQ(Army().levelOfDifficult, 1);
}

TEST_F(ZombieSpotPanel, TappingAMarkerOpensItsRound) {
    ASSERT_TRUE(Tap("zombie2/body"));
    RunFrames(2);
    EXPECT_TRUE(Panel().IsOpen);
    // Marker 2 is the last of the three spots of round 0, which is behind the frontier and so open
    // to attack.
    EXPECT_EQ(Army().zombieLevel, 0);
    EXPECT_TRUE(Panel().IsAttackable());
}

}  // namespace
}  // namespace wk
