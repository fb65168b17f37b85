#include "engine/physics/physics.hpp"

#include "engine/engine_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : ContactListener {
    std::vector<std::string> log;
    int stays = 0;
    Vec2 normal;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        log.push_back("enter " + other.tag);
        Call(onEnter, other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.tag); }
    void OnCollisionEnter(const Collision& collision) override {
        log.push_back("hit " + collision.other.tag);
        normal = collision.normal;
    }
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string tag, Vec2 position, Vec2 size = {1, 1}) {
        auto& box = NewNode(at::Centre(position.x, position.y)).Add<BoxCollider>(size);
        box.tag = std::move(tag);
        return box;
    }
    static CircleCollider& Zone(Vec2 position, float radius = 1) {
        auto& circle = NewNode(at::Centre(position.x, position.y)).Add<CircleCollider>(radius);
        circle.isTrigger = true;
        return circle;
    }
    static Recorder& Listen(const Component& on) { return on.node().Add<Recorder>(); }
};

TEST(ShapeTest, OverlapHonoursCornersAndTurns) {
    const Shape box{.halfSize = {1, 1}};
    const Vec2 diagonal = Vec2{1, 1}.Normalized();
    const std::pair<Shape, bool> cases[] = {
        {{.centre = {1.9f, 0}, .halfSize = {1, 1}, .isCircle = true}, true},
        {{.centre = {1.8f, 1.8f}, .halfSize = {1, 1}, .isCircle = true}, false},
        {{.centre = {2.3f, 0}, .halfSize = {1, 1}, .axis = diagonal}, true},
        {{.centre = {2, 2}, .halfSize = {1, 1}, .axis = diagonal}, false},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(box.Overlaps(other), overlaps) << other.centre.x;
        EXPECT_EQ(other.Overlaps(box), overlaps) << other.centre.x;
    }
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndFollowTheTimeScale) {
    auto& wall = Box("wall", {3, 0});
    auto& zone = Zone({0, 0});
    auto& heard = Listen(zone);
    RunFrames(2);
    EXPECT_THAT(heard.log, IsEmpty());

    zone.node().scale = {-3, 1};
    RunFrames(3);
    EXPECT_EQ(heard.stays, 2);
    Time::SetScale(3);
    RunFrames(10);
    EXPECT_EQ(heard.stays, 32);

    Time::SetScale(0);
    wall.node().SetLocalPosition({9, 0});
    RunFrames(5);
    EXPECT_THAT(heard.log, ElementsAre("enter wall"));
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_THAT(heard.log, ElementsAre("enter wall", "exit wall"));
}

TEST_F(PhysicsTest, APooledBlastEntersAgainEachTimeItIsShown) {
    auto& blast = Zone({0, 0});
    blast.tag = "blast";
    auto& heard = Listen(Box("zombie", {0, 0}));
    RunFrames(2);
    blast.SetActive(false);
    blast.SetActive(true);
    RunFrames(2);
    blast.node().Destroy();
    RunFrames(2);
    EXPECT_THAT(heard.log, ElementsAre("enter blast", "exit blast", "enter blast"));
}

TEST_F(PhysicsTest, ABulletThatDestroysItselfHitsOnceAndIsFelt) {
    auto& bullet = Zone({0, 0});
    bullet.tag = "bullet";
    Listen(bullet).onEnter = [&](Collider&) { bullet.node().Destroy(); };
    auto& first = Listen(Box("first", {0, 0}));
    auto& second = Listen(Box("second", {0, 0}));
    RunFrames(3);
    EXPECT_THAT(first.log, ElementsAre("enter bullet"));
    EXPECT_THAT(second.log, IsEmpty());
}

TEST_F(PhysicsTest, ABodyLandsOnWhatItMeetsAndFallsWhenThatIsPulledAway) {
    auto& grate = Box("grate", {0, 2}, {10, 0.2f});
    grate.layer = 4;
    auto& pin = Box("pin", {0, 0}, {4, 1});
    auto& stone = Box("stone", {0, 4});
    stone.meetsLayers = ~Collider::LayerBit(4);
    stone.node().scale = {-2, 2};
    stone.node().Add<Body>().mass = 5;
    stone.node().AddChild("own zone").Add<CircleCollider>().isTrigger = true;
    auto& heard = Listen(stone);
    RunSeconds(2);
    EXPECT_NEAR(stone.node().WorldPosition().y, 1.5f, 0.03f);
    EXPECT_NEAR(stone.node().rotation, 0, 1);
    EXPECT_THAT(heard.log, ElementsAre("hit pin"));
    EXPECT_NEAR(heard.normal.y, 1, 0.01f);

    pin.node().Destroy();
    RunSeconds(1);
    EXPECT_LT(stone.node().WorldPosition().y, -3);
}

TEST_F(PhysicsTest, ASlidingStickPushesBodiesAndReportsFixedThings) {
    auto& stick = Box("stick", {0, 0});
    stick.node().Add<Body>(Body::Kind::Kinematic);
    auto& heard = Listen(stick);
    auto& crate = Box("crate", {1.5f, 0}, {0.5f, 0.5f});
    crate.node().Add<Body>().gravityScale = 0;
    Box("barrier", {3, 0.9f});
    for (int frame = 1; frame <= 60; ++frame) {
        stick.node().SetLocalPosition({ToFloat(frame) / 20, 0});
        RunFrames(1);
    }
    EXPECT_EQ(stick.node().LocalPosition(), (Vec2{3, 0}));
    EXPECT_GT(crate.node().WorldPosition().x, 3.7f);
    EXPECT_THAT(heard.log, ElementsAre("hit crate", "hit barrier"));
}

TEST_F(PhysicsTest, CodeMayPlaceHoldAndLaunchABody) {
    auto& body = NewNode().Add<Body>();
    RunSeconds(0.5f);
    body.kind = Body::Kind::Kinematic;
    body.velocity = {};
    body.node().SetWorldPosition({10, 10});
    RunSeconds(0.5f);
    EXPECT_EQ(body.node().WorldPosition(), (Vec2{10, 10}));

    body.kind = Body::Kind::Dynamic;
    Physics::OnStep().Add(&body, [&] { body.velocity.x = 2; });
    RunSeconds(1);
    EXPECT_NEAR(body.node().WorldPosition().x, 12, 0.01f);
    EXPECT_NEAR(body.velocity.y, Physics::kGravity.y, 0.01f);
}

}  // namespace
}  // namespace wk
