/*
 * Covers zombies from spawning to death: the pacing of waves, damage through armour, reuse from
 * the pool, attacks on the wall and the blast of a shell. The manager spawns zombies into the
 * shared listZombies, which OnMapOf counts by id, while single zombies are held by reference and
 * hit or moved directly. The tests step game time between actions, because spawning, contacts and
 * explosions unfold over frames. Pure damage arithmetic is tested apart, without a battle.
 */
#include "battle/zombies/zombie_battle_field_manager.hpp"

#include <limits>

#include "battle/field/battle_fixture.hpp"
#include "battle/soldiers/army_objects.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "battle/weapons/bullet_control.hpp"
#include "engine/physics/collider.hpp"

namespace wk {
namespace {

constexpr BasicDataZombie Kind(int id, ZombieSize size = ZombieSize::normal) { return {id, 0, size}; }

class ZombieBattleFieldTest : public BattleTest {
protected:
    static ZombieBattleFieldManager& Zombies() { return *ZombieBattleFieldManager::Instance; }
    static int OnMapOf(int id) {
        // The list may hold empty references, so each entry is tested before it is used.
        return static_cast<int>(std::ranges::count_if(ZombieBattleFieldManager::listZombies, [id](const auto& zombie) {
            return zombie && zombie->Id() == id && zombie->IsOnMap();
        }));
    }
};

TEST_F(ZombieBattleFieldTest, AWaveSpawnsEachGroupItsAmountEvenlySpacedAndAnEmptyWaveNothing) {
    EnterBattle();
    PlayOpening();
    // Kinds that round 0 never sends, so that its own waves do not count.
    Zombies().SpawnListZombie({}, 9);
    // A group with amount 0 gives a wave of no zombies at all, so there is no count to divide the
    // 9 seconds by.
    Zombies().SpawnListZombie({{0, Kind(8)}}, 9);
    // Amounts 2, 0 and 1 make three zombies in 9 seconds, one every 3 seconds with the first at
    // once. The checks at 2.9, 3.1 and 6.1 seconds therefore see 1, 2 and 3.
    Zombies().SpawnListZombie({{2, Kind(7)}, {0, Kind(8)}, {1, Kind(9)}}, 9);
    const auto spawned = [] { return OnMapOf(7) + OnMapOf(8) + OnMapOf(9); };
    EXPECT_EQ(spawned(), 1);
    RunSeconds(2.9);
    EXPECT_EQ(spawned(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(spawned(), 2);
    RunSeconds(3);
    EXPECT_EQ(spawned(), 3);
    // Runs past the end of the 9 seconds, so that a surplus zombie would be seen.
    RunSeconds(6);
    EXPECT_EQ(OnMapOf(7), 2);
    EXPECT_EQ(OnMapOf(8), 0);
    EXPECT_EQ(OnMapOf(9), 1);
}

TEST_F(ZombieBattleFieldTest, ArmourLeavesAtLeastOnePointAndTheDeadTakeNoMoreHits) {
    EnterBattle();
    PlayOpening();
    ZombieBattleFieldControl& zombie = Zombies().SpawnZombie(Kind(6));  // a hard hat
    const int armor = zombie.Armor();
    ASSERT_GT(armor, 0);
    struct Case {
        int damage;
        int loss;
    };
    // Damage of armour + 20 loses 20. Damage equal to the armour would lose 0, and damage of 1 no
    // more than that, so both are raised to 1.
    for (const Case& c : {Case{armor + 20, 20}, Case{armor, 1}, Case{1, 1}}) {
        const int before = zombie.Hp();
        zombie.BeAttacked(c.damage, false);
        EXPECT_EQ(before - zombie.Hp(), c.loss) << c.damage;
    }
    const int left = Zombies().ZombieAmount();
    // Health plus armour is exactly the damage that brings the health to 0 once the armour is
    // taken off.
    zombie.BeAttacked(zombie.Hp() + armor, true);
    EXPECT_EQ(zombie.Hp(), 0);
    EXPECT_FALSE(zombie.IsOnMap());
    EXPECT_EQ(Zombies().ZombieAmount(), left - 1);
    // A second death would lower the amount again and upset the count of zombies left in the
    // battle.
    zombie.BeAttacked(1000, false);
    EXPECT_EQ(Zombies().ZombieAmount(), left - 1);
    EXPECT_EQ(std::ranges::count(ZombieBattleFieldManager::listZombies, Ref<ZombieBattleFieldControl>(zombie)), 0);
    // Back in the pool, it comes out again for the next of its kind, whole.
    RunSeconds(2);
    // The id is the same but the size is not, so the reused object has to take its scale from the
    // new kind and its health from a fresh start.
    ZombieBattleFieldControl& again = Zombies().SpawnZombie(Kind(6, ZombieSize::big));
    EXPECT_EQ(&again, &zombie);
    EXPECT_TRUE(again.IsOnMap());
    EXPECT_EQ(again.Hp(), again.TotalHp());
    EXPECT_EQ(again.node().scale.x, 1.5f * ZombieBattleFieldControl::kNormalScale);
}

TEST(ZombieDamageTest, ACriticalHitAddsItsCoefficientAsAPercentage) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // 50 percent of 200 is 100, which gives 300. In the next case 1.5 percent is 3, which gives
    // 203, so the fraction of the coefficient counts.
    EXPECT_EQ(BaseZombiesStats::CriticalHit(200, 50), 300);
    EXPECT_EQ(BaseZombiesStats::CriticalHit(200, 1.5f), 203);
    // A boss far up the levels hits the wall with all the damage there is, not with a wrapped one.
    EXPECT_EQ(BaseZombiesStats::CriticalHit(kLargest, 200), kLargest);
    // 4 - 10 would be -6, which would heal the target. The loss is raised to 1.
    EXPECT_EQ(ZombieBattleFieldControl::LossThroughArmor(4, 10), 1);
}

TEST_F(ZombieBattleFieldTest, AZombieAtTheWallHitsOnceAnAttackTimeHoweverOftenItTouches) {
    EnterBattle();
    PlayOpening();
    WallBattleFieldControl& wall = *WallBattleFieldControl::Instance;
    // The million is the tanks' share, added to the wall's own health, so the wall stays up while
    // the hits are counted.
    wall.InitWall({.hp = 1'000'000});
    int hits = 0;
    float last = wall.CurrentHp();
    WallBattleFieldControl::onChangeHp.Add(&wall, [&] {
        // The event reports a change in either direction, so only a drop counts as a hit, and the
        // last value is stored each time to keep the comparison right.
        if (wall.CurrentHp() < last) ++hits;
        last = wall.CurrentHp();
    });
    // Off the map: the contact of a dead zombie starts nothing.
    ZombieBattleFieldControl& dead = Zombies().SpawnZombie(Kind(4));
    dead.BeAttacked(1'000'000, false);
    Collider& wallCollider = *wall.node().Get<Collider>();
    dead.OnTouchWall(wallCollider);

    ZombieBattleFieldControl& zombie = Zombies().SpawnZombie(Kind(3));
    // Placed 0.2 below the top of the wall, so that the two colliders overlap.
    zombie.node().SetWorldPosition(wall.node().WorldPosition() + Vec2{0, WallBattleFieldControl::kWallHeight - 0.2f});
    RunFrames(3);
    // Entered on being placed over the wall; the body and a range circle may both touch again.
    zombie.OnTouchWall(wallCollider);
    zombie.OnTouchWall(wallCollider);
    const Vec2 stoppedAt = zombie.Position();
    const float seconds = 6;
    RunSeconds(static_cast<double>(seconds));
    EXPECT_EQ(zombie.Position(), stoppedAt);
    // An attack time of 2 seconds, for example, allows 6 / 2 + 2 = 5 hits. The 2 covers a hit at
    // the start and the frames run before the count of seconds. Several attack loops running at
    // once would go past this bound.
    const int most = static_cast<int>(seconds / zombie.AttackTime()) + 2;
    EXPECT_GE(hits, 1);
    EXPECT_LE(hits, most);
}

// A blast looks for zombies only as it lands: a contact a step for the whole explosion would cost too much.
TEST_F(ZombieBattleFieldTest, ABlastHitsTheZombiesUnderItAsItLandsOnceEachTheOneAtTheWallToo) {
    EnterBattle();
    PlayOpening();
    WallBattleFieldControl& wall = *WallBattleFieldControl::Instance;
    wall.InitWall({.hp = 1'000'000});
    const Vec2 atWall = wall.node().WorldPosition() + Vec2{0, WallBattleFieldControl::kWallHeight - 0.2f};
    ZombieBattleFieldControl& battering = Zombies().SpawnZombie(Kind(0));
    battering.node().SetWorldPosition(atWall);
    ZombieBattleFieldControl& beside = Zombies().SpawnZombie(Kind(0));
    ZombieBattleFieldControl& away = Zombies().SpawnZombie(Kind(0));
    // Gives the first zombie time to settle at the wall. The other two are placed after the wait,
    // so that they do not walk out of position first.
    RunSeconds(1);
    beside.node().SetWorldPosition(atWall + Vec2{1, 0.3f});
    away.node().SetWorldPosition(atWall + Vec2{5, 0.3f});
    RunFrames(2);
    // All three are of the same kind, so one full health serves for each of them.
    const int full = battering.TotalHp();

    BulletControl& shell = MakeGunBullet(ZombieBattleFieldManager::Instance->node());
    shell.SetupBulllet(30, false, WeaponType::Weapon3);
    shell.node().SetWorldPosition(atWall);
    // Without a target the shell lands where it was put, at the wall.
    shell.AttackTarget(nullptr, {});
    RunFrames(3);
    // The explosion is already running when this zombie is moved under it, so it must keep its
    // full health.
    away.node().SetWorldPosition(atWall + Vec2{0.5f, 0.5f});
    RunSeconds(1);
    // A second hit from the same blast would leave full - 60.
    EXPECT_EQ(battering.Hp(), full - 30);
    EXPECT_EQ(beside.Hp(), full - 30);
    EXPECT_EQ(away.Hp(), full);
}

}  // namespace
}  // namespace wk
