/*
 * Plays small rescue maps written as text and checks how enemies see, shoot, burn, bite and get
 * crushed. Play starts a map, Figure fetches a piece by the name it has in the text, and
 * RunSeconds lets the scene run until the moment of interest. Times and positions depend on each
 * other: a gunner or dragon aims before it fires, so a check made too early or too late would see
 * another stage of the attack.
 */
#include "rescue/enemies/hero_rescue_enermy.hpp"

#include <utility>

#include "rescue/maps/rescue_fixture.hpp"
#include "rescue/people/hero_rescue_player.hpp"
#include "rescue/pieces/pieces.hpp"

namespace wk {
namespace {

class RescueEnemies : public RescueTest {
protected:
    // A map of its own on the rescue scene, from its text.
    void Play(std::string_view text) {
        // exchange returns the old value, so the scene is entered on the first call alone; later
        // calls in the same test start another map on it.
        if (!std::exchange(entered_, true)) EnterMap(0);
        std::string error;
        const auto map = ParseMapTemplate(text, &error);
        ASSERT_TRUE(map) << error;
        HeroRescueManager::Instance->StartGame(*map);
    }

    template <class T>
    T& Figure(std::string_view name) {
        // Searches the map that is being played, so the name must come from the text last given to
        // Play, and figures have to be fetched again after the next one.
        return *HeroRescueManager::Instance->currentMap->node().Find(name)->Get<T>();
    }

private:
    bool entered_ = false;
};

TEST_F(RescueEnemies, AGunnerFiresItsBurstAtTheHeroItSees) {
    // The floor's middle is at -4.8 and it is 1.6 high, so its top is at -4, the height at which
    // the figures stand.
    Play(R"({"quest": "Beauty", "pieces": [
        {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
        {"kind": "hero", "name": "hero", "at": [-4, -4]},
        {"kind": "gunner", "name": "gunner", "at": [2, -4], "face": "left", "bullets": 2}]})");
    auto& gunner = Figure<HeroRescueRangeZombie>("gunner");
    auto& hero = Figure<HeroRescuePlayer>("hero");
    ASSERT_EQ(gunner.bullets.size(), 2u);
    RunSeconds(0.5);
    EXPECT_TRUE(gunner.isTrackPlayer);
    EXPECT_FALSE(gunner.bullets[0]->IsActive()) << "it aims for 0.6 s first";
    // Now at 0.95 s: 0.6 s of aiming and 0.3 s to the bullet make 0.9 s, so the first shot is just
    // out and the second still waits.
    RunSeconds(0.45);
    EXPECT_TRUE(gunner.bullets[0]->IsActive());
    EXPECT_LT(gunner.bullets[0]->velocity.x, 0);
    EXPECT_FALSE(gunner.bullets[1]->IsActive());
    RunSeconds(1.5);
    EXPECT_FALSE(hero.isAlive);
    // The game has ended and was not won, since the hero is dead.
    EXPECT_FALSE(HeroRescueManager::isGameRunning || HeroRescueManager::isWin);
}

TEST_F(RescueEnemies, LavaSparesTheDragonAloneAndItsFireballTurnsWithIt) {
    // Both pools reach from -4 to -3.6 and the figures start above them at -3.4, so they drop in
    // at once.
    Play(R"({"quest": "KillZombie", "pieces": [
        {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
        {"kind": "lava", "at": [-3, -3.8], "size": [2.4, 0.4]},
        {"kind": "lava", "at": [3, -3.8], "size": [2.4, 0.4]},
        {"kind": "brute", "name": "brute", "at": [-3, -3.4]},
        {"kind": "dragon", "name": "dragon", "at": [3, -3.4], "face": "left"}]})");
    auto& dragon = Figure<HeroRescueDragonZombie>("dragon");
    // Kept while the dragon faces left, to compare with the mirrored position after the turn.
    const Vec2 leftMuzzle = dragon.bulletTrans->LocalPosition();
    RunSeconds(1.5);
    EXPECT_FALSE(Figure<HeroRescueMelleZombie>("brute").isAlive);
    EXPECT_TRUE(dragon.isAlive);
    // The brute is gone from the count and the dragon remains.
    EXPECT_EQ(MapLevelManager::CurrentZombieNumb(), 1);
    dragon.ChangeDir(false);
    EXPECT_EQ(dragon.bulletTrans->LocalPosition(), (Vec2{-leftMuzzle.x, leftMuzzle.y}));
    EXPECT_GT(dragon.endPoint->LocalPosition().x, 0);
}

// A shot stops on the solid body, and the wider zone may come later in the same step; the figure dies either way.
TEST_F(RescueEnemies, AFireballThatReachesAFigureKillsIt) {
    // The hero's ledge is `below` high. At 0.4 its middle is at -3.8 and its top at -3.6, where he
    // stands. For 0 the ledge still needs some height, hence the 0.01.
    const struct {
        float below;  // how much lower the dragon stands than the hero
        bool walks;
    } cases[]{{0, false}, {0.4f, false}, {0.4f, true}, {0.8f, false}, {0.8f, true}};
    for (const auto& [below, walks] : cases) {
        Play(R"({"quest": "Beauty", "pieces": [
            {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
            {"kind": "wall", "at": [-3.5, )" +
             std::to_string(-4 + below / 2) + R"(], "size": [5, )" + std::to_string(std::max(below, 0.01f)) + R"(]},
            {"kind": "hero", "name": "hero", "at": [-5, )" +
             std::to_string(-4 + below) + R"(]},
            {"kind": "dragon", "name": "dragon", "at": [2, -4], "face": "left"}]})");
        auto& hero = Figure<HeroRescuePlayer>("hero");
        auto& dragon = Figure<HeroRescueDragonZombie>("dragon");
        if (walks) hero.Move();
        // Gives the dragon a moment to notice the hero by itself before the test steps in.
        RunSeconds(0.05);
        // From lower down its sight passes under him, so it fires at what it would see.
        if (!dragon.isTrackPlayer) {
            // Set before the attack is started by hand, to put the dragon in the state that a real
            // sighting leaves.
            dragon.isTrackPlayer = true;
            dragon.AtkCharacter();
        }
        RunSeconds(1.2);
        EXPECT_FALSE(hero.isAlive) << below << " lower, walking " << walks;
    }
}

TEST_F(RescueEnemies, TwoDragonsFaceToFaceBurnEachOther) {
    Play(R"({"quest": "KillZombie", "pieces": [
        {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
        {"kind": "dragon", "name": "left", "at": [-3, -4]},
        {"kind": "dragon", "name": "right", "at": [3, -4], "face": "left"}]})");
    // Time for both to aim, 0.7 s, and for the fireballs to cross the 6 units between them.
    RunSeconds(1.5);
    EXPECT_FALSE(Figure<HeroRescueDragonZombie>("left").isAlive);
    EXPECT_FALSE(Figure<HeroRescueDragonZombie>("right").isAlive);
    EXPECT_EQ(MapLevelManager::CurrentZombieNumb(), 0);
}

TEST_F(RescueEnemies, AShooterKilledWhileAimingFiresNothing) {
    const struct {
        std::string_view kind;
        // Both moments fall after the first 0.6 s and before the shot: 0.75 s is short of the
        // gunner's 0.9 s, and 0.66 s is short of the dragon's 0.7 s.
        double killAt;  // inside its aim: 0.6 s, then 0.3 s to a bullet or 0.1 s to a fireball
    } cases[]{{"gunner", 0.75}, {"dragon", 0.66}};
    for (const auto& [kind, killAt] : cases) {
        Play(R"({"quest": "Beauty", "pieces": [
            {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
            {"kind": "hero", "name": "hero", "at": [-4, -4]},
            {"kind": ")" +
             std::string(kind) + R"(", "name": "shooter", "at": [2, -4], "face": "left"}]})");
        auto& shooter = Figure<HeroRescueEnermy>("shooter");
        RunSeconds(killAt);
        // Without this the test would also pass for a shooter that had never noticed the hero.
        ASSERT_TRUE(shooter.isTrackPlayer) << kind;
        shooter.TakeHit();
        RunSeconds(1.5);
        EXPECT_TRUE(Figure<HeroRescuePlayer>("hero").isAlive) << kind;
        // The bodies below the shooter are its own rig and its shots; a shot that was never fired
        // has no velocity.
        for (Body* shot : shooter.node().GetAllInChildren<Body>())
            if (shot != shooter.rig.Get()) EXPECT_EQ(shot->velocity, Vec2{}) << kind;
    }
}

TEST_F(RescueEnemies, ABruteBitesAHoundItMeets) {
    Play(R"({"quest": "Beauty", "pieces": [
        {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
        {"kind": "hound", "name": "hound", "at": [-2, -4]},
        {"kind": "brute", "name": "brute", "at": [2, -4], "face": "left"}]})");
    auto& hound = Figure<HeroRescueAnimalZombie>("hound");
    RunSeconds(3);
    EXPECT_FALSE(hound.isAlive);
    EXPECT_TRUE(Figure<HeroRescueMelleZombie>("brute").isAlive);
    // Of the two enemies the hound is no longer counted.
    EXPECT_EQ(MapLevelManager::CurrentZombieNumb(), 1);
}

TEST_F(RescueEnemies, WhatFallsOnAFigureKillsIt) {
    const struct {
        std::string_view foe;
        // The braces and the name are added where the map text is put together, so both drops can
        // be found as "drop".
        std::string_view drop;  // an entry's middle, placed just above the figure
    } cases[]{{"hound", R"("kind": "saw", "falls": true, "at": [1.6, -2.4])"},
              {"dragon", R"("kind": "big stone", "at": [1.6, -1.2])"}};
    for (const auto& [foe, drop] : cases) {
        Play(R"({"quest": "KillZombie", "pieces": [
            {"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]},
            {"kind": ")" +
             std::string(foe) + R"(", "name": "foe", "at": [1.6, -4], "face": "left"},
            {"name": "drop", )" +
             std::string(drop) + "}]}");
        RunSeconds(1.5);
        Node& dropped = *HeroRescueManager::Instance->currentMap->node().Find("drop");
        const Vec2 at = dropped.WorldPosition();
        EXPECT_FALSE(Figure<HeroRescueEnermy>("foe").isAlive) << foe << "; it lies at " << at.x << ", " << at.y;
        // Applies to the saw, which must still be open after the kill; the stone has no such
        // controller and skips the check.
        if (auto* saw = dropped.Get<SawTrapController>()) EXPECT_TRUE(saw->IsOpen());
    }
}

TEST_F(RescueEnemies, APinBesideARestingBlockerTakesATapAtOnce) {
    EnterMap(24);
    // Lets the pieces come to rest before the tap.
    RunSeconds(0.5);
    EXPECT_TRUE(TapNamed("shelf"));
}

}  // namespace
}  // namespace wk
