/*
 * Tests how the rival shoots, first its odds as plain functions of rate and level, then real shots
 * in a loaded yard. The fixture waits for a match to run, silences the rival and counts the hits
 * that are not the player's. Tests then fire by hand and let game time pass, since a bullet has to
 * land before its hit shows in the counts.
 */
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "engine/core/node.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

using Rival = ZombieHuntCompetitorControl;

TEST(HuntRivalOdds, TheStakeLimitIsNeverOptionZeroAndAHeadShotNeverMoreThanHalf) {
    // Pairs on either side of each step: 29.99 still gives 1 and 30 gives 2, 79.99 gives 2 and 80
    // gives 3.
    const struct {
        float rate;
        int rewardMax;
    } limits[] = {{0, 1}, {29.99f, 1}, {30, 2}, {79.99f, 2}, {80, 3}, {99.99f, 3}};
    for (const auto& [rate, rewardMax] : limits) EXPECT_EQ(Rival::RewardMaxFor(rate), rewardMax) << rate;

    // Half the stored level, capped at 50: 99 gives 49.5, while 100 and 400 both give 50. Halves
    // are exact in a float, so plain equality holds.
    const struct {
        int storedLevel;
        float headChance;
    } heads[] = {{0, 0}, {30, 15}, {99, 49.5f}, {100, 50}, {400, 50}};
    for (const auto& [storedLevel, headChance] : heads)
        EXPECT_EQ(Rival::HeadChance(GameMode::QuickMatch, storedLevel), headChance) << storedLevel;
}

// The yard during a match, with the rival's own rhythm stopped so that the test fires its shots.
class HuntRival : public GameTest {
protected:
    void SetUp() override {
        Boot();
        LoadSceneManager::LoadScene(SceneName::ZombieHunt, false);
        ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::ZombieHunt; }));
        ASSERT_TRUE(session->RunFor(10, [] { return ZombieHuntSceneControl::isHunting; }));
        rival().OnEndGame(false);
        heads = HuntedZombieControl::OnShootHead.AddUnowned([this](bool isUser) { heads_ += isUser ? 0 : 1; });
        bodies = HuntedZombieControl::OnShootBody.AddUnowned([this](bool isUser, bool) { bodies_ += isUser ? 0 : 1; });
    }
    void TearDown() override {
        // The listeners capture this fixture, so they must go before it is destroyed.
        HuntedZombieControl::OnShootHead.Remove(heads);
        HuntedZombieControl::OnShootBody.Remove(bodies);
    }

    static Rival& rival() { return *Rival::Instance; }

    // Shots in batches of ten on a fresh yard, each landing before the next: how many hit a head or a body.
    void Fire(int shots) {
        for (int i = 0; i < shots; ++i) {
            // Refills before shots 0, 10, 20 and so on, so dead zombies do not run short of
            // targets and skew the rates.
            if (i % 10 == 0) ZombieHuntWorldSpace::Instance->InitZombie();
            rival().Shoot();
            RunSeconds(0.5);
        }
    }

    // The ids are for removal in TearDown; the names with an underscore are the rival's hit
    // counts.
    ListenerId heads{}, bodies{};
    int heads_ = 0;
    int bodies_ = 0;
};

TEST_F(HuntRival, HitsByModeAndLevel) {
    // Shots are random, hence bands around the odds. A quick match at level 30 has a head chance
    // of 15, so 7 to 25 heads pass; at level 0 the chance is 0 and a single head fails. The
    // arena's heads stay high even at level 0.
    const struct {
        GameMode mode;
        int storedLevel;
        int leastHits, mostHits;
        int leastHeads, mostHeads;  // of 100 hits
    } cases[] = {
        {GameMode::PracticeMatch, 30, 20, 40, 0, 0},
        {GameMode::QuickMatch, 0, 70, 90, 0, 0},
        {GameMode::QuickMatch, 30, 70, 90, 7, 25},
        {GameMode::BettingArena, 0, 88, 100, 58, 82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " at level " << c.storedLevel);
        ZombieHuntSceneControl::gameMode = c.mode;
        UserAssetManager::Instance->data.level = c.storedLevel;
        heads_ = bodies_ = 0;
        Fire(100);
        const int hits = heads_ + bodies_;
        EXPECT_GE(hits, c.leastHits);
        EXPECT_LE(hits, c.mostHits);
        // Whole-number share, 12 heads in 80 hits giving 15; without hits it is 0 instead of a
        // division by zero.
        const int headsOf100 = hits ? heads_ * 100 / hits : 0;
        EXPECT_GE(headsOf100, c.leastHeads);
        EXPECT_LE(headsOf100, c.mostHeads);
    }
}

TEST_F(HuntRival, AShotInFlightLandsAfterTheMatchEndsAndNoOtherFollows) {
    HuntedZombieControl& target = *ZombieHuntWorldSpace::Instance->ZombiesInPlay().front();
    bool landed = false;
    // This bullet carries the test's own callback, so its landing adds nothing to the hit counts
    // checked at the end.
    rival().FireBullet(target.body->node().WorldPosition(), [&landed] { landed = true; });
    EXPECT_TRUE(rival().bullet->IsActiveInHierarchy());
    rival().OnEndGame(false);
    RunSeconds(1);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(rival().bullet->IsActiveInHierarchy());

    // Started and ended at once: a shot left pending by the start would land within the five
    // seconds and be counted.
    rival().OnStartGame();
    rival().OnEndGame(true);
    RunSeconds(5);
    EXPECT_EQ(heads_ + bodies_, 0);
}

TEST_F(HuntRival, ADeadTargetGivesWayToALiveOne) {
    HuntedZombieControl& first = *ZombieHuntWorldSpace::Instance->ZombiesInPlay().front();
    first.OnHitHead(true);
    // Leaves the rival holding a dead target, which Shoot has to replace before firing.
    rival().currentZombie = &first;
    // Its death played out, it has left the yard for its pool.
    RunSeconds(2);
    rival().Shoot();
    ASSERT_TRUE(rival().currentZombie);
    EXPECT_FALSE(rival().currentZombie->IsDead());
}

}  // namespace
}  // namespace wk
