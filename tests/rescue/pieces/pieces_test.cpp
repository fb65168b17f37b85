/*
 * Checks the map's remaining pieces one by one: switch, rope, bomb, chest, saw, gates and gas. A
 * test builds a small map, sets something falling or moves a node by hand, and reads the piece's
 * public state afterwards. Where only the touch matters, probe zones with a person's tag stand in
 * for people and record the tags that reach them; the gas test uses a real hero and hound, because
 * it reads whether they live.
 */
#include "rescue/pieces/pieces.hpp"

#include "engine/core/random.hpp"
#include "engine/math/scalar.hpp"
#include "rescue/people/hero_rescue_person.hpp"
#include "rescue/pieces/interacable_obj.hpp"
#include "rescue/pieces/pieces_fixture.hpp"
#include "rescue/pieces/teleport_controller.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

using testing::Contains;
using testing::Not;

using OtherPiecesTest = PiecesTest;

TEST_F(OtherPiecesTest, OnlyLavaOrWaterInTheLockOpensASwitchAndWhatItNames) {
    const struct {
        std::string_view drop;
        bool opens;
    } cases[]{{"water", true}, {"lava", true}, {"small stone", false}};
    for (const auto& [drop, opens] : cases) {
        Build(R"([{"kind": "switch", "name": "switch", "at": [0, 0], "links": {"gate": "door"}},
                  {"kind": "blocker", "name": "door", "at": [3, 0]},
                  {"kind": ")" +
              std::string(drop) + R"(", "at": [0, 1.6], "size": [0.4, 0.4]}])");
        RunSeconds(1.5);
        // Looked up inside the loop, since each Build destroys the map of the case before.
        const auto& brick = *Piece("switch").Get<SwitchBrick>();
        EXPECT_EQ(brick.isUnlock, opens) << drop;
        EXPECT_EQ(Piece("door").IsActive(), !opens) << drop;
    }
}

TEST_F(OtherPiecesTest, ACutRopeDropsItsLoad) {
    Build(R"([{"kind": "small stone", "name": "stone", "at": [0, 0]},
              {"kind": "rope", "name": "rope", "at": [0, 3], "links": {"to": "stone"}}])");
    RunSeconds(1.5);
    // There is no floor on this map, so a stone still near its starting height after 1.5 s can
    // only be hanging from the rope.
    EXPECT_GT(Piece("stone").WorldPosition().y, -0.5f);
    ASSERT_TRUE(Tap("rope/strand2"));
    RunSeconds(1);
    EXPECT_FALSE(Piece("rope").IsActive());
    EXPECT_LT(Piece("stone").WorldPosition().y, -3);
}

TEST_F(OtherPiecesTest, ABombRestsOnAPinAndGoesOffOnTheFloorKillingWithinItsReach) {
    Build(R"([{"kind": "wall", "at": [0, -3], "size": [12, 0.4]},
              {"kind": "pin", "name": "pin", "at": [0, 0], "size": [2, 0.34]},
              {"kind": "bomb", "name": "bomb", "at": [0, 0.6]}])");
    // The bomb comes down near x = 0. With zones 0.8 wide, the near person begins at x = 1.4 and
    // the far one at x = 3.0, so the blast must reach past the first distance and stop short of
    // the second.
    auto& near = Person({1.8f, -2}, rescue_tag::kPlayer);
    auto& far = Person({3.4f, -2}, rescue_tag::kEnemies);
    const auto& bomb = *Piece("bomb").Get<BoomController>();
    // Touching the pin must not set it off; only the fall to the floor may.
    RunSeconds(1);
    EXPECT_FALSE(bomb.HasExploded());

    ASSERT_TRUE(Tap("pin/stickObj"));
    Until([&] { return bomb.HasExploded(); }, 3);
    ASSERT_TRUE(bomb.HasExploded());
    EXPECT_FALSE(bomb.boom->IsActive());
    // Gives the blast's zone time to meet the probes before their lists are read.
    RunFrames(2);
    EXPECT_THAT(near.touched, Contains(rescue_tag::kTrap));
    EXPECT_THAT(far.touched, Not(Contains(rescue_tag::kTrap)));
    // The blast shows for its twenty-one frames, then goes.
    RunSeconds(1);
    EXPECT_FALSE(bomb.explosiveEff->IsActive());
}

TEST_F(OtherPiecesTest, LavaOnAChestLosesIt) {
    int losses = 0;
    Build(R"([{"kind": "wall", "at": [0, -1], "size": [4, 0.4]},
              {"kind": "chest", "name": "chest", "at": [0, -0.3]},
              {"kind": "lava", "at": [0, 1.2], "size": [0.4, 0.4]}])");
    ChestController::OnChestLose.Add(map->Get<MapLevelManager>(), [&] { ++losses; });
    RunSeconds(1.5);
    EXPECT_TRUE(Piece("chest").Get<ChestController>()->IsBurnt());
    // Asks for at least one report, so the event may come more than once.
    EXPECT_GE(losses, 1);
}

TEST_F(OtherPiecesTest, ASawSpringsOpenOnTheFirstPersonAndThenTouchesNoOne) {
    Build(R"([{"kind": "saw", "name": "saw", "at": [0, 0], "rotation": 30}])");
    // Both start 3 units away, so that the test decides who touches the saw first.
    auto& first = Person({-3, 0}, rescue_tag::kZombie);
    auto& second = Person({3, 0}, rescue_tag::kPlayer);
    RunFrames(2);
    first.node().SetLocalPosition({0, 0});
    RunFrames(2);
    const auto& saw = *Piece("saw").Get<SawTrapController>();
    ASSERT_TRUE(saw.IsOpen());
    EXPECT_THAT(first.touched, Contains(rescue_tag::kTrap));
    // The arms stand at their world angles whatever the trap's own turn.
    const auto worldAngle = [](const Node& arm) {
        const Vec2 axis = arm.LocalToWorld().xAxis;
        return Degrees(std::atan2(axis.y, axis.x));
    };
    // The trap is turned by 30 degrees. Arms that turned along with it would read -40 and 100
    // here.
    EXPECT_NEAR(worldAngle(*saw.obj1), -70, 0.01);
    EXPECT_NEAR(worldAngle(*saw.obj2), 70, 0.01);

    second.node().SetLocalPosition({0, 0});
    RunFrames(2);
    EXPECT_THAT(second.touched, Not(Contains(rescue_tag::kTrap)));
}

TEST_F(OtherPiecesTest, AnElementThroughTheGatesKeepsItsVelocityAndHangsStillOnTheWay) {
    Build(R"([{"kind": "teleport", "name": "gates", "at": [-2, 0], "to": [3, 4]},
              {"kind": "gem", "name": "gem", "at": [-2, 1.5]}])");
    auto& gem = *Piece("gem").GetInChildren<GemUnit>();
    auto& body = *gem.node().Get<Body>();
    Until([&] { return gem.isTeleporting; }, 2);
    ASSERT_TRUE(gem.isTeleporting);
    const Vec2 before = gem.lastV;
    // A fall faster than 1 makes the last check meaningful: with its tolerance of 0.5, a gem
    // released from rest would fail it.
    EXPECT_LT(before.y, -1);
    RunSeconds(0.1);
    EXPECT_EQ(body.velocity, Vec2{});
    Until([&] { return !gem.isTeleporting; }, 1);
    EXPECT_NEAR(gem.node().WorldPosition().x, 3, 0.01);
    // Height gets a wider tolerance than x, because the gem is falling again by the time the wait
    // ends.
    EXPECT_NEAR(gem.node().WorldPosition().y, 4, 0.3);
    EXPECT_EQ(body.kind, Body::Kind::Dynamic);
    EXPECT_NEAR(body.velocity.y, before.y, 0.5);
}

TEST_F(OtherPiecesTest, GasDriftsInLegsAndKillsPeopleButSparesAnimals) {
    // No rescue scene is running, so the test raises this flag itself. It is static and outlives
    // the map, hence the reset at the end.
    HeroRescueManager::isGameRunning = true;
    Build(R"([{"kind": "wall", "at": [0, -4.6], "size": [12, 1.6]},
              {"kind": "hound", "name": "hound", "at": [0, -3.8]},
              {"kind": "hero", "name": "hero", "at": [-4.5, -3.8]},
              {"kind": "gas", "name": "gas", "at": [0, -3.2]}])");
    const auto& gas = *Piece("gas").Get<GasController>();
    RunSeconds(0.4);
    EXPECT_EQ(gas.rig->velocity, Vec2{});
    RunSeconds(0.2);
    // Only the speed is checked, since the heading of the leg is left open here.
    EXPECT_NEAR(gas.rig->velocity.Length(), GasController::moveSpeed, 0.01);
    EXPECT_TRUE(Piece("hound").Get<HeroRescuePerson>()->isAlive);

    // The cloud is carried to the hero instead of waiting for a drift that might never pass him.
    Piece("gas").SetLocalPosition({-4.5f, -3.2f});
    RunFrames(2);
    EXPECT_FALSE(Piece("hero").Get<HeroRescuePerson>()->isAlive);
    HeroRescueManager::isGameRunning = false;
}

// A stored play of a map with gas must meet the same cloud however much chance the game drew before.
TEST_F(OtherPiecesTest, GasFromTheSamePlaceTurnsTheSameWay) {
    HeroRescueManager::isGameRunning = true;
    std::vector<int> turns[2];
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < run * 7; ++i) Random::Value();
        Build(R"([{"kind": "gas", "name": "gas", "at": [0.4, 1.2]}])");
        const auto& gas = *Piece("gas").Get<GasController>();
        RunFrames(1);
        turns[run].push_back(gas.currentAngle);
        for (int frame = 0; frame < 400 && turns[run].size() < 6; ++frame) {
            RunFrames(1);
            // Notes an angle only when it differs from the last one noted, so a leg that keeps its
            // heading adds nothing. The frame limit ends the loop if the cloud stops turning.
            if (gas.currentAngle != turns[run].back()) turns[run].push_back(gas.currentAngle);
        }
    }
    EXPECT_EQ(turns[0].size(), 6u);
    EXPECT_EQ(turns[0], turns[1]);
    HeroRescueManager::isGameRunning = false;
}

}  // namespace
}  // namespace wk
