/*
 * Puts the hero on small hand-written maps inside the real rescue scene and checks how he answers
 * what he walks into. The fixture opens the scene on map 0 for each test; Play then swaps in a map
 * built from JSON, and the lookups find figures by name in whichever map is current. So Play has
 * to come before Move, and a reference taken before another Play must be fetched again. After Move
 * a test mostly lets time pass, then reads the figures' public state.
 */
#include "rescue/enemies/hero_rescue_enermy.hpp"
#include "rescue/maps/rescue_fixture.hpp"
#include "rescue/people/hero_rescue_player.hpp"

namespace wk {
namespace {

// The centre at -4.8 plus half the height of 1.6 puts the top at -4, where the tests place their
// figures; it reaches from x = -5.8 to 5.8.
constexpr std::string_view kFloor = R"({"kind": "wall", "at": [0, -4.8], "size": [11.6, 1.6]})";

class RescuePeople : public RescueTest {
protected:
    RescuePeople() { EnterMap(0); }

    // A map of its own, on a floor whose top is at y = -4, in place of the one running.
    void Play(std::string_view quest, std::string_view pieces) {
        std::string error;
        // `pieces` is a list of entries without its brackets, since the floor and a comma go in
        // front of it. A failed parse returns from Play alone: the test's body goes on, with the
        // earlier map still in the scene.
        const auto map = ParseMapTemplate(R"({"quest": ")" + std::string(quest) + R"(", "pieces": [)" +
                                              std::string(kFloor) + ", " + std::string(pieces) + "]}",
                                          &error);
        ASSERT_TRUE(map) << error;
        HeroRescueManager::Instance->StartGame(*map);
        RunFrames(2);
    }

    Node& Piece(std::string_view name) { return *HeroRescueManager::Instance->currentMap->node().Find(name); }
    template <class T>
    T& Figure(std::string_view name) {
        return *Piece(name).Get<T>();
    }
    HeroRescuePlayer& Hero() { return Figure<HeroRescuePlayer>("hero"); }
};

TEST_F(RescuePeople, MarkersActOnlyInTheirNumberedOrder) {
    Play("Beauty", R"({"kind": "hero", "name": "hero", "at": [-4, -4]},
        {"kind": "marker", "name": "second", "at": [-2.5, -3.25], "step": 1, "does": "turn"},
        {"kind": "marker", "name": "first", "at": [0, -3.25], "step": 0, "does": "turn and stop"})");
    Hero().Move();
    RunSeconds(0.9);
    // He is past the middle of the step 1 marker by now, so the next check can't pass merely
    // because he has yet to reach it.
    EXPECT_GT(Hero().node().WorldPosition().x, -2.5f);
    EXPECT_EQ(Hero().stepAction, 0) << "step 1 met before step 0 does nothing";
    EXPECT_TRUE(Piece("second").IsActive());

    RunSeconds(1.0);
    EXPECT_EQ(Hero().stepAction, 1);
    EXPECT_FALSE(Piece("first").IsActive());
    EXPECT_EQ(Hero().currentVelocity, Vec2{});
    EXPECT_FALSE(Hero().FacesRight());
    // Zero velocity in the field is not enough: the body must also stay where it is for half a
    // second.
    const float stoodAt = Hero().node().WorldPosition().x;
    RunSeconds(0.5);
    EXPECT_NEAR(Hero().node().WorldPosition().x, stoodAt, 1e-3);

    // Walking the new way, he meets step 1 now, and it turns him back.
    Hero().Move();
    RunSeconds(1.0);
    EXPECT_EQ(Hero().stepAction, 2);
    EXPECT_FALSE(Piece("second").IsActive());
    EXPECT_TRUE(Hero().FacesRight());
    EXPECT_FLOAT_EQ(Hero().currentVelocity.x, HeroRescuePlayer::kWalkSpeed);
}

TEST_F(RescuePeople, PowerKillsTheBrutesHeTouchesSparesHoundsAndNeitherBitesHim) {
    const struct {
        std::string_view enemy;
        bool powered;
        bool heroLives;
        bool enemyLives;
    } cases[]{
        {"brute", true, true, false},
        {"hound", true, true, true},
        {"brute", false, false, true},
    };
    for (const auto& c : cases) {
        // The entry brings its own trailing comma, so the empty string still leaves a well-formed
        // list.
        const std::string power = c.powered ? R"({"kind": "power", "at": [-3.2, -3.25]},)" : "";
        Play("KillZombie", power + R"({"kind": "hero", "name": "hero", "at": [-4, -4]},
            {"kind": ")" + std::string(c.enemy) +
                               R"(", "name": "enemy", "at": [3, -4], "face": "left"})");
        auto& enemy = Figure<HeroRescueEnermy>("enemy");
        Hero().Move();
        RunSeconds(3);
        // Read after the fight, so the powered brute case also shows that a kill doesn't use the
        // power up.
        EXPECT_EQ(Hero().isPower, c.powered) << c.enemy;
        EXPECT_EQ(Hero().isAlive, c.heroLives) << c.enemy << (c.powered ? " powered" : "");
        EXPECT_EQ(enemy.isAlive, c.enemyLives) << c.enemy << (c.powered ? " powered" : "");
        if (c.powered && c.enemy == "brute") {
            EXPECT_EQ(Hero().currentAnim, HeroRescuePlayer::AnimType::Idle) << "he stands after his blow";
            EXPECT_EQ(Hero().currentVelocity, Vec2{});
        }
    }
}

TEST_F(RescuePeople, AGemLetsHimWalkOnAndTheCompanionStopsHim) {
    Play("Beauty", R"({"kind": "hero", "name": "hero", "at": [-4, -4]},
        {"kind": "gem", "at": [-2, -3.6]},
        {"kind": "companion", "name": "companion", "at": [1, -4], "face": "left"})");
    int gems = 0;
    HeroRescuePlayer::OnTouchGem.Add(&Hero(), [&gems] { ++gems; });
    Hero().Move();
    RunSeconds(1);
    EXPECT_GE(gems, 1);
    EXPECT_FLOAT_EQ(Hero().currentVelocity.x, HeroRescuePlayer::kWalkSpeed);
    RunSeconds(1.5);
    EXPECT_EQ(Hero().currentVelocity, Vec2{});
    EXPECT_LT(Hero().node().WorldPosition().x, 1);
    // The win comes some time after he stops, so the result is read only once the game has ended
    // or 5 seconds have gone.
    session->RunFor(5, [] { return !HeroRescueManager::isGameRunning; });
    EXPECT_TRUE(HeroRescueManager::isWin);
}

TEST_F(RescuePeople, TheGatesGiveBackHisPaceUnlessHeDiedOnTheWay) {
    Play("Beauty", R"({"kind": "hero", "name": "hero", "at": [-4, -4]},
        {"kind": "teleport", "at": [-2.5, -3.2], "to": [2.5, -3.2]})");
    Hero().Move();
    RunSeconds(1.5);
    EXPECT_GT(Hero().node().WorldPosition().x, 2.5f) << "out of gate 2, walking on";
    EXPECT_FLOAT_EQ(Hero().currentVelocity.x, HeroRescuePlayer::kWalkSpeed);

    Play("Beauty", R"({"kind": "hero", "name": "hero", "at": [-4, -4]})");
    Hero().Move();
    // No gate stands on this map. Calling the handler directly lets him die at a known moment,
    // after going in and before coming out; the wait then outlasts the passage.
    Hero().OnTouchTeleport(true);
    Hero().Dead();
    RunSeconds(0.6);
    EXPECT_FALSE(Hero().isTeleporting);
    EXPECT_EQ(Hero().currentVelocity, Vec2{}) << "the dead do not walk out of the gates";
}

}  // namespace
}  // namespace wk
