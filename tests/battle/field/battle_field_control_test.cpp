/*
 * Plays battles to check when they start, freeze, end and hand the clock back, plus the choice of
 * the map by boss. A battle is loaded, its opening played until isGameRunning turns true, and the
 * tests then change the speed, open a dialog, fell the wall or leave the scene. The clock's scale
 * and isGameRunning are static, so they outlive the scene and have to be restored on leaving.
 * Listeners are added once the battle scene is loaded and, where the start matters, before the
 * opening plays.
 */
#include "battle/field/battle_field_control.hpp"

#include "battle/field/battle_field_messages.hpp"

#include "battle/field/battle_fixture.hpp"
#include "battle/field/map_battle_field_control.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {
namespace {

using BattleFieldControlTest = BattleTest;

TEST_F(BattleFieldControlTest, TheOpeningBuildsTheWallShowsTheHordeAndStartsAtNormalSpeed) {
    Boot();
    // The stored speed is the fast one, so a scale of 1 at the start shows that the opening does
    // not take it over.
    Preferences::SetInt("battle speed", BattleFieldControl::kFastSpeed);
    LoadBattle();
    const double entered = Time::Real();
    bool sawHorde = false;
    int starts = 0;
    BattleFieldControl::OnStartGame.Add(BattleFieldControl::Instance.Get(), [&starts] { ++starts; });
    // The condition is tested again and again as the battle runs, and |= keeps a visit once seen,
    // for the camera is back home by the time the battle starts.
    ASSERT_TRUE(session->RunFor(40, [&sawHorde] {
        const Vec2 horde = ZombieBattleFieldManager::Instance->node().WorldPosition();
        // The visit is for the zombies: an empty field there shows nothing.
        sawHorde |= Distance(CameraController::Instance->node().WorldPosition(), horde) < 0.01f &&
                    !ZombieBattleFieldManager::listZombies.empty();
        return BattleFieldControl::isGameRunning;
    }));
    // A second of quiet, the first piece hammered, and two pans: never instant, whatever the stored speed.
    EXPECT_GT(Time::Real() - entered, 2.0);
    EXPECT_TRUE(sawHorde);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(BattleFieldControl::IsSpeedUp());
    EXPECT_LT(CameraController::Instance->node().LocalPosition().Length(), 0.01f);
    EXPECT_TRUE(WallBattleFieldControl::Instance->canvas->IsActive());
    EXPECT_EQ(ZombieBattleFieldManager::Instance->ZombieAmount(),
              PullSourceManager::commonData.listRoundData[0].NumberZombie());
    // Pieces of the wall may still be missing when the battle starts; four seconds later each must
    // be enabled.
    RunSeconds(4);
    for (const auto& group : WallBattleFieldControl::Instance->listEffectObj)
        for (const Ref<SpriteRenderer>& piece : group.listObj) EXPECT_TRUE(piece->IsEnabled());
}

TEST_F(BattleFieldControlTest, ADialogFreezesTheBattleAndTheLastToCloseRestoresTheStoredSpeed) {
    EnterBattle();
    PlayOpening();
    BattleFieldControl::ChangeSpeed(true);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 3);
    ASSERT_TRUE(session->RunFor(20, [] { return !ZombieBattleFieldManager::listZombies.empty(); }));
    // The zombie is a moving thing to measure: it must stand still while the dialog is open and
    // come further down, to a lower y, once it closes.
    const Ref<ZombieBattleFieldControl> zombie = ZombieBattleFieldManager::listZombies.front();
    Dialog::Instance->OpenNormalSmallDialog([] { SetupExitBattleScene(*Dialog::NormalSmallDialogI); });
    RunFrames(2);
    const Vec2 frozenAt = zombie->Position();
    const double gameTime = Time::Game();
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(zombie->Position(), frozenAt);
    EXPECT_EQ(Time::Game(), gameTime);
    // Closing has to bring back 3, the speed chosen before the dialog, and not the plain 1.
    Dialog::Instance->CloseAllCurrentDialogs();
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_LT(zombie->Position().y, frozenAt.y);
}

// A bullet in flight kills the last zombie in the frame the wall falls.
TEST_F(BattleFieldControlTest, AWinAndADefeatInOneFrameEndTheBattleOnce) {
    EnterBattle();
    PlayOpening();
    std::vector<bool> ends;
    BattleFieldControl::OnEndGame.Add(BattleFieldControl::Instance.Get(),
                                      [&ends](bool isWin) { ends.push_back(isWin); });
    ZombieBattleFieldManager& zombies = *ZombieBattleFieldManager::Instance;
    const int frontier = BattleDataManager::Instance->data.attackableZombie;
    // No frame runs between the fall of the wall and the last kill, so both ends are due at once.
    // The defeat is the one reported, and the frontier stays where it was because no win is
    // counted.
    WallBattleFieldControl::Instance->BeAttack(1'000'000'000);
    while (zombies.ZombieAmount() > 0) zombies.SpawnZombie({0, 0, ZombieSize::normal}).BeAttacked(1'000'000'000, false);
    RunSeconds(5);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(BattleDataManager::Instance->data.attackableZombie, frontier);
}

// An old save or the host may name kinds this game has not: those entries are passed over, and the battle starts
// with the soldier of the first slot that holds one.
TEST_F(BattleFieldControlTest, ALineUpEntryNamingNoKindIsPassedOver) {
    Boot();
    BattleData& data = BattleDataManager::Instance->data;
    data.listOrderSolidersInBattle.fill(BattleData::kEmptySlot);
    // Slot 0 names kind 42, which does not exist, so the soldier of slot 3 is the one the battle
    // starts with.
    data.listOrderSolidersInBattle[0] = 42;
    data.listOrderSolidersInBattle[3] = 1;
    data.listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(HeavyTankData{.id = 42}));
    // Three ways to name no tank: a position past the list, one below it, and a valid position
    // whose tank is of the unknown kind 42.
    data.listOrderHeavyTanksInBattle = {99, -1, static_cast<int>(data.listHeavyTanksData.size()) - 1};
    LoadBattle();
    int cards = 0;
    // Added before the opening, so that a card handed out at the start would be counted.
    HeavyTankBattleFieldManager::OnRandomNewTank.Add(BattleFieldControl::Instance.Get(), [&cards](int) { ++cards; });
    PlayOpening();
    const SoldierBattleFieldManager& soldiers = *SoldierBattleFieldManager::Instance;
    EXPECT_EQ(soldiers.numberSolider, 1);
    EXPECT_TRUE(soldiers.slotData[3].isHas);
    EXPECT_FALSE(soldiers.slotData[0].isHas);
    for (int slot = 0; slot < HeavyTankBattleFieldManager::kSlots; ++slot)
        EXPECT_EQ(HeavyTankBattleFieldManager::Instance->GetTankInSlot(slot), nullptr);
    EXPECT_EQ(cards, 0) << "an unknown soldier kind is no merge past the last";
}

TEST_F(BattleFieldControlTest, ALevelWithoutARoundGoesBackToTheMap) {
    Boot();
    // Rounds are counted from 0, so the size of the list is the first level without one: with 3
    // rounds the last is 2 and this is 3.
    BattleDataManager::Instance->zombieLevel = static_cast<int>(PullSourceManager::commonData.listRoundData.size());
    LoadSceneManager::LoadScene(SceneName::BattleField, false);
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::BattleField; }));
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
    EXPECT_FALSE(BattleFieldControl::isGameRunning);
}

TEST_F(BattleFieldControlTest, LeavingTheBattleRestoresTheClock) {
    EnterBattle();
    PlayOpening();
    BattleFieldControl::ChangeSpeed(true);
    LoadSceneManager::LoadScene(SceneName::WorldMap, false);
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(BattleFieldControl::isGameRunning);
}

TEST(MapBattleFieldControlTest, TheFirstListHoldingTheBossPicksTheMap) {
    // Boss 3 stands in the first two lists and gets map 0, the earlier one.
    const std::array<std::vector<int>, MapBattleFieldControl::kMaps> lists{std::vector<int>{0, 3},
                                                                           std::vector<int>{3, 5}, std::vector<int>{7}};
    struct Case {
        int boss;
        int map;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{5, 1}, Case{7, 2}, Case{9, 2}}) {
        // 9 is in no list: the scene's own map stands.
        EXPECT_EQ(MapBattleFieldControl::MapOfBoss(lists, c.boss, 2), c.map) << c.boss;
    }
}

}  // namespace
}  // namespace wk
