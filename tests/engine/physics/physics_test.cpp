/*
 * Plays small scenes through the engine and checks what the physics reports and where bodies end
 * up. The Box and Zone helpers make colliders without bodies; a test adds a body where something
 * should move, puts a Recorder on a node to collect its contacts, then runs frames and reads logs
 * and positions. Expected heights come from half sizes, so a unit box on a floor whose top is 0
 * rests at 0.5, give or take a small tolerance. The shape tests do plain geometry without an
 * engine, and the last test replays one scene and compares it bit for bit.
 */
#include "engine/physics/physics.hpp"

#include <bit>

#include "engine/engine_test.hpp"
#include "engine/tween/motions.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Goes by the collider's own node, so a contact that names the body's node instead gives a
// different text.
std::string Describe(const Collider& collider) {
    return collider.node().Name() + " " + collider.tag + " " + std::to_string(collider.layer);
}

// Enters, exits and hits are logged in order, while stays are merely counted, so a log can be
// compared whole however long a contact lasts. The normal and point are those of the last hit.
struct Recorder : ContactListener {
    std::vector<std::string> log;
    std::vector<std::string> who;  // node, tag and layer of each that entered or hit
    int stays = 0;
    Vec2 normal;
    Vec2 point;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        log.push_back("enter " + other.tag);
        who.push_back(Describe(other));
        // Runs after the entry is written, so the news is kept even when the callback destroys or
        // disables something.
        Call(onEnter, other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.tag); }
    void OnCollisionEnter(const Collision& collision) override {
        log.push_back("hit " + collision.other.tag);
        who.push_back(Describe(collision.other));
        normal = collision.normal;
        point = collision.point;
    }
};

class PhysicsTest : public EngineTest {
protected:
    // Adds no Body: the box stands fixed until a test gives its node one.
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
    static float X(const Component& component) { return component.node().WorldPosition().x; }
    static float Y(const Component& component) { return component.node().WorldPosition().y; }
};

TEST(ShapeTest, OverlapHonoursCornersAndTurns) {
    const Shape box{.halfSize = {1, 1}};
    const Vec2 diagonal = Vec2{1, 1}.Normalized();
    // The circle at (1.8, 1.8) has a bounding square that overlaps the box, but its centre is 1.13
    // from the box's corner, more than its radius of 1. A box turned by 45 degrees reaches 1.41
    // along x, so at 2.3 it still meets the edge at 1, while at (2, 2) it is 2.83 away along the
    // diagonal, past 1.41 + 1.
    const std::pair<Shape, bool> cases[] = {
        {{.centre = {1.9f, 0}, .halfSize = {1, 1}, .isCircle = true}, true},
        {{.centre = {1.8f, 1.8f}, .halfSize = {1, 1}, .isCircle = true}, false},
        {{.centre = {2.3f, 0}, .halfSize = {1, 1}, .axis = diagonal}, true},
        {{.centre = {2, 2}, .halfSize = {1, 1}, .axis = diagonal}, false},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(box.Overlaps(other), overlaps) << other.centre.x;
        // The answer must not depend on which of the two shapes is asked.
        EXPECT_EQ(other.Overlaps(box), overlaps) << other.centre.x;
    }
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndFollowTheTimeScale) {
    auto& wall = Box("wall", {3, 0});
    auto& zone = Zone({0, 0});
    auto& heard = Listen(zone);
    RunFrames(2);
    EXPECT_THAT(heard.log, IsEmpty());

    // Scale -3 makes a radius of 3, past the wall's edge at 2.5; the sign must not matter.
    zone.node().scale = {-3, 1};
    RunFrames(3);
    // One frame to enter and two to stay; the ten frames at scale 3 then give 30 steps more, 32 in
    // all.
    EXPECT_EQ(heard.stays, 2);
    Time::SetScale(3);
    RunFrames(10);
    EXPECT_EQ(heard.stays, 32);

    // No step runs at scale 0, so the wall moves away unnoticed until time goes on.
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
    // Hidden and shown between two frames, the blast still exits and enters anew. Destroying it
    // later brings no exit.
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
    // The contact in which the bullet dies is still told to the other side, but the next box in
    // turn hears nothing.
    Listen(bullet).onEnter = [&](Collider&) { bullet.node().Destroy(); };
    auto& first = Listen(Box("first", {0, 0}));
    auto& second = Listen(Box("second", {0, 0}));
    RunFrames(3);
    EXPECT_THAT(first.log, ElementsAre("enter bullet"));
    EXPECT_THAT(second.log, IsEmpty());
}

TEST_F(PhysicsTest, AListenerThatDisablesTheNextOnItsNodeSparesItTheNews) {
    auto& box = Box("box", {0, 0});
    auto& first = Listen(box);
    auto& second = Listen(box);
    // Both recorders sit on one node and are told in the order they were added, so the second is
    // off before its turn comes.
    first.onEnter = [&](Collider&) { second.SetEnabled(false); };
    Zone({0, 0}).tag = "zone";
    RunFrames(2);
    EXPECT_THAT(first.log, ElementsAre("enter zone"));
    EXPECT_THAT(second.log, IsEmpty());
}

TEST_F(PhysicsTest, ABodyLandsOnWhatItMeetsAndFallsWhenThatIsPulledAway) {
    auto& grate = Box("grate", {0, 2}, {10, 0.2f});
    grate.layer = 4;
    auto& pin = Box("pin", {0, 0}, {4, 1});
    auto& stone = Box("stone", {0, 4});
    // The grate lies in the stone's way, but its layer is taken out of the mask, so the stone
    // falls through to the pin.
    stone.meetsLayers = ~Collider::LayerBit(4);
    // A unit box at scale 2 has a half height of 1, so on the pin's top at 0.5 it rests at 1.5.
    stone.node().scale = {-2, 2};
    stone.node().Add<Body>().mass = 5;
    // A trigger below the same body must not be reported as a contact with it.
    stone.node().AddChild("own zone").Add<CircleCollider>().isTrigger = true;
    auto& heard = Listen(stone);
    RunSeconds(2);
    EXPECT_NEAR(stone.node().WorldPosition().y, 1.5f, 0.03f);
    EXPECT_NEAR(stone.node().rotation, 0, 1);
    EXPECT_THAT(heard.log, ElementsAre("hit pin"));
    // The normal points from what was hit towards the listener.
    EXPECT_NEAR(heard.normal.y, 1, 0.01f);

    pin.node().Destroy();
    RunSeconds(1);
    EXPECT_LT(stone.node().WorldPosition().y, -3);
}

TEST_F(PhysicsTest, ASlidingStickPushesBodiesAndReportsFixedThings) {
    auto& stick = Box("stick", {0, 0});
    stick.node().Add<Body>(Body::Kind::Kinematic);
    auto& heard = Listen(stick);
    // Its top at 0.25 passes under the barrier, whose lower edge at 0.4 catches the stick's top at
    // 0.5.
    auto& crate = Box("crate", {1.5f, 0}, {0.5f, 0.5f});
    crate.node().Add<Body>().gravityScale = 0;
    Box("barrier", {3, 0.9f});
    for (int frame = 1; frame <= 60; ++frame) {
        stick.node().SetLocalPosition({ToFloat(frame) / 20, 0});
        RunFrames(1);
    }
    // A kinematic body goes where it is put: the barrier is reported but does not stop it. The
    // crate ends up ahead of it, near 3 + 0.5 + 0.25 = 3.75.
    EXPECT_EQ(stick.node().LocalPosition(), (Vec2{3, 0}));
    EXPECT_GT(crate.node().WorldPosition().x, 3.7f);
    EXPECT_THAT(heard.log, ElementsAre("hit crate", "hit barrier"));
}

TEST_F(PhysicsTest, CodeMayPlaceHoldAndLaunchABody) {
    auto& body = NewNode().Add<Body>();
    RunSeconds(0.5f);
    body.kind = Body::Kind::Kinematic;
    // A kinematic body goes on moving at its velocity, so the speed of the fall has to be cleared
    // before it can hold still.
    body.velocity = {};
    body.node().SetWorldPosition({10, 10});
    RunSeconds(0.5f);
    EXPECT_EQ(body.node().WorldPosition(), (Vec2{10, 10}));

    body.kind = Body::Kind::Dynamic;
    // Set again at each step, the speed carries the body 2 units in a second, while gravity alone
    // builds up the speed in y.
    Physics::OnStep().Add(&body, [&] { body.velocity.x = 2; });
    RunSeconds(1);
    EXPECT_NEAR(body.node().WorldPosition().x, 12, 0.01f);
    EXPECT_NEAR(body.velocity.y, Physics::kGravity.y, 0.01f);
}

TEST(ShapeTest, ASegmentMeetsAShapeWhereItFirstEntersIt) {
    const Shape box{.halfSize = {1, 0.5f}};
    const Shape turned{.centre = {4, 0}, .halfSize = {1, 1}, .axis = Vec2{1, 1}.Normalized()};
    const Shape circle{.centre = {0, 4}, .halfSize = {1, 1}, .isCircle = true};
    struct Case {
        const Shape& shape;
        Vec2 from;
        Vec2 to;
        // Share of the way from start to end at which the shape is entered; empty for a miss.
        std::optional<float> fraction;
        Vec2 normal;
    };
    // A start inside gives fraction 0 and no normal. From y 2 to -2 the box's top at 0.5 is met
    // after 1.5 of 4, which is 0.375. The turned box is met at its corner, at x 4 - 1.41, and the
    // circle at its lowest point, 3 of 4.
    const Case cases[] = {
        {box, {-3, 0}, {1, 0}, 0.5f, {-1, 0}},
        {box, {0, 2}, {0, -2}, 0.375f, {0, 1}},
        {box, {0.5f, 0}, {3, 0}, 0, {}},  // from inside
        {box, {-3, 0.6f}, {3, 0.6f}, std::nullopt, {}},
        {box, {-3, 0}, {-1.5f, 0}, std::nullopt, {}},  // stops short
        {turned, {0, 0}, {8, 0}, (4 - std::sqrt(2.0f)) / 8, Vec2{-1, -1}.Normalized()},
        {circle, {0, 0}, {0, 4}, 0.75f, {0, -1}},
        {circle, {2, 0}, {2, 8}, std::nullopt, {}},
        {circle, {0, 6}, {0, 8}, std::nullopt, {}},  // leaving it behind
    };
    for (const auto& [shape, from, to, fraction, normal] : cases) {
        const std::optional<ShapeHit> hit = shape.Cast(from, to);
        ASSERT_EQ(hit.has_value(), fraction.has_value()) << from.x << " " << from.y;
        if (!hit) continue;
        EXPECT_NEAR(hit->fraction, *fraction, 1e-5f) << from.x << " " << from.y;
        EXPECT_NEAR(hit->normal.x, normal.x, 1e-5f) << from.x << " " << from.y;
        EXPECT_NEAR(hit->normal.y, normal.y, 1e-5f) << from.x << " " << from.y;
    }
}

TEST_F(PhysicsTest, ABodyMayTurnStaticAndBackAndSoDoesWhatRestsOnIt) {
    auto& stone = Box("stone", {0, 0});
    auto& body = stone.node().Add<Body>();
    RunSeconds(0.5f);
    body.kind = Body::Kind::Static;
    RunFrames(1);
    // Read after a frame has run with the new kind; from here on the height must stay exactly
    // equal, even with a box landing on it.
    const float held = Y(stone);
    auto& other = Box("other", {0, held + 3});
    other.node().Add<Body>();
    RunSeconds(1.5f);
    EXPECT_EQ(Y(stone), held);
    EXPECT_EQ(body.velocity, Vec2{});
    EXPECT_NEAR(Y(other), held + 1, 0.03f);

    // From rest, half a second of falling covers half of gravity times 0.25. The box on top has to
    // wake and follow, keeping its distance of 1.
    body.kind = Body::Kind::Dynamic;
    RunSeconds(0.5f);
    EXPECT_NEAR(Y(stone), held + 0.5f * Physics::kGravity.y * 0.25f, 0.1f);  // from rest, not at its old speed
    EXPECT_NEAR(Y(other) - Y(stone), 1, 0.05f);
}

TEST_F(PhysicsTest, AFigureThatFallsDeadShrinksToItsFeetAndDropsWhenTheFloorIsDisabled) {
    auto& floor = Box("floor", {0, -0.5f}, {10, 1});
    auto& figure = Box("figure", {0, 1}, {1, 2});
    figure.node().Add<Body>().freezeRotation = true;
    RunSeconds(1);
    EXPECT_NEAR(Y(figure), 1, 0.03f);
    figure.size = {1, 0.1f};
    // The box now reaches from the node's own height to 0.1 above it, so the node, standing at 1,
    // sinks until it is level with the floor's top at 0.
    figure.offset = {0, 0.05f};
    RunSeconds(1);
    EXPECT_NEAR(Y(figure), 0, 0.03f);
    // Disabling the collider has to wake the resting figure, which would otherwise hang in the
    // air.
    floor.SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_LT(Y(figure), -0.5f);
}

TEST_F(PhysicsTest, ARopeHoldsItsLoadUntilTheRopeOrWhatItHangsFromGoes) {
    struct Hanging {
        Node* rope;
        Body* load;
        Body* hook;
    };
    // Matched to the ropes below by index. The first way does nothing and shows that the other
    // loads fall because of what was done to them.
    const std::function<void(Hanging&)> ways[] = {
        [](Hanging&) {},  // held
        [](Hanging& hanging) { hanging.rope->Parent()->SetActive(false); },
        [](Hanging& hanging) { hanging.rope->Destroy(); },
        [](Hanging& hanging) { hanging.rope->Get<RopeJoint>()->SetEnabled(false); },
        [](Hanging& hanging) { hanging.hook->node().Destroy(); },
    };
    std::vector<Hanging> ropes;
    for (int i = 0; i < 5; ++i) {
        const float x = ToFloat(i) * 3;
        auto& hook = Box("hook", {x, 5}, {0.2f, 0.2f}).node().Add<Body>(Body::Kind::Kinematic);
        auto& load = Box("load", {x, 3}).node().Add<Body>();
        // Hung below a node of its own so that one of the ways can hide it from above.
        Node& rope = NewNode().AddChild("rope");
        auto& joint = rope.Add<RopeJoint>();
        joint.body = load;
        // With no length set, the load must stay where it started, 2 below the hook.
        joint.other = hook;
        ropes.push_back({&rope, &load, &hook});
    }
    // One more, from a point of the world, and shorter than the load's drop.
    auto& swing = Box("swing", {-4, 5}).node().Add<Body>();
    auto& fixed = NewNode().Add<RopeJoint>();
    fixed.body = swing;
    fixed.otherAnchor = {-2, 5};
    // The swing starts 2 from the anchor, so the rope has to pull it in to 1.5.
    fixed.length = 1.5f;
    RunSeconds(3);
    for (const Hanging& hanging : ropes) EXPECT_NEAR(Y(*hanging.load), 3, 0.05f);
    EXPECT_NEAR(Distance(swing.node().WorldPosition(), {-2, 5}), 1.5f, 0.05f);

    for (int i = 0; i < 5; ++i) ways[i](ropes[static_cast<std::size_t>(i)]);
    RunSeconds(0.5f);
    EXPECT_NEAR(Y(*ropes[0].load), 3, 0.05f);
    for (int i = 1; i < 5; ++i) EXPECT_LT(Y(*ropes[static_cast<std::size_t>(i)].load), 2) << i;
}

TEST_F(PhysicsTest, HidingANodeTakesEveryColliderBelowItOutOfTheWorld) {
    Node& gate = NewNode();
    // Two levels down, so hiding the gate has to reach beyond its direct children.
    auto& bar = gate.AddChild("bar").AddChild("deeper").Add<BoxCollider>(Vec2{4, 0.2f});
    bar.tag = "bar";
    auto& sensor = gate.AddChild("sensor", at::Centre(1.5f, 0)).Add<CircleCollider>(0.5f);
    sensor.isTrigger = true;
    sensor.tag = "sensor";
    auto& stone = Box("stone", {-1, 1});
    stone.node().Add<Body>();
    auto& heard = Listen(Zone({1.5f, -0.3f}, 0.3f));
    RunSeconds(1);
    // The bar's top is at 0.1, so the unit box rests at 0.6.
    EXPECT_NEAR(Y(stone), 0.6f, 0.03f);

    gate.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_LT(Y(stone), -0.5f);
    gate.SetActive(true);
    RunFrames(1);
    // Hiding reports an exit for both colliders and showing a fresh enter, though neither they nor
    // the listening zone moved.
    EXPECT_THAT(heard.log,
                ElementsAre("enter bar", "enter sensor", "exit bar", "exit sensor", "enter bar", "enter sensor"));
}

TEST_F(PhysicsTest, TheLayerMatrixAndBothMasksMustLetTwoCollidersMeet) {
    LayerMatrix& layers = Physics::Layers();
    layers.Name(8, "Player");
    layers.Name(15, "Wall");
    EXPECT_EQ(layers.Find("Wall"), 15);
    EXPECT_EQ(layers.Find("Lava"), -1);
    // Switches the pair off in both orders, as the second and third cases show.
    layers.Set(8, 12, false);
    struct Case {
        int zoneLayer;
        int otherLayer;
        std::uint32_t zoneMask;
        bool meets;
    };
    // The last case is refused by the zone's mask alone, since the matrix lets 8 and 15 meet.
    const Case cases[] = {
        {8, 15, Collider::kAllLayers, true},  {8, 12, Collider::kAllLayers, false},
        {12, 8, Collider::kAllLayers, false},  // both ways
        {8, 8, Collider::kAllLayers, true},   {8, 15, ~Collider::LayerBit(15), false},
    };
    std::vector<Recorder*> heard;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec2 at{ToFloat(i) * 4, 0};
        auto& zone = Zone(at);
        zone.layer = cases[i].zoneLayer;
        zone.meetsLayers = cases[i].zoneMask;
        Box("other", at).layer = cases[i].otherLayer;
        heard.push_back(&Listen(zone));
    }
    // Solids too, where Box2D keeps them apart.
    auto& floor = Box("floor", {0, -10}, {20, 1});
    floor.layer = 8;
    std::vector<BoxCollider*> stones;
    // Over a floor of layer 8, the stone of layer 12 falls through and that of layer 15 rests at
    // -10 + 0.5 + 0.5 = -9.
    for (const int layer : {12, 15}) {
        auto& stone = Box("stone", {ToFloat(layer) - 14, -8});
        stone.layer = layer;
        stone.node().Add<Body>();
        stones.push_back(&stone);
    }
    RunSeconds(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(heard[i]->log.empty(), !cases[i].meets) << i;
    EXPECT_LT(Y(*stones[0]), -11);
    EXPECT_NEAR(Y(*stones[1]), -9, 0.03f);
    // Clears the names as well as the pair that was switched off.
    layers.Reset();
    EXPECT_TRUE(layers.Meets(8, 12));
    EXPECT_EQ(layers.Find("Wall"), -1);
}

TEST_F(PhysicsTest, ALineCastFindsTheNearestColliderOnItsLayers) {
    auto& self = Box("self", {0, 0});
    self.layer = 12;
    auto& mist = Zone({2, 0}, 0.5f);
    mist.tag = "mist";
    mist.layer = 8;
    auto& hero = Box("hero", {4, 0});
    hero.layer = 8;
    auto& wall = Box("wall", {6, 0}, {4, 0.2f});
    wall.layer = 15;
    wall.node().rotation = 90;  // its width stands up
    const Node* caster = &self.node();
    struct Case {
        Vec2 from;
        Vec2 to;
        LineFilter filter;
        std::string tag;  // none hit
        float x = 0;
    };
    // The mist begins at 2 - 0.5 = 1.5, the hero at 3.5 or, from the right, at 4.5, and the wall
    // at 6 - 0.1 = 5.9. A line at height 0.6 passes over mist and hero, and one at 2.5 over the
    // wall too, which ends at 2. When the caster is not ignored, the line hits the box it starts
    // in.
    const Case cases[] = {
        {{0, 0}, {8, 0}, {.ignoring = caster}, "mist", 1.5f},
        {{0, 0}, {8, 0}, {.hitsTriggers = false, .ignoring = caster}, "hero", 3.5f},
        {{0, 0}, {8, 0}, {.layers = Collider::LayerBit(15)}, "wall", 5.9f},
        {{8, 0}, {0, 0}, {.layers = Collider::LayerBit(8), .hitsTriggers = false}, "hero", 4.5f},
        {{0, 0}, {8, 0}, {}, "self", 0},  // from inside
        {{0, 0.6f}, {8, 0.6f}, {.ignoring = caster}, "wall", 5.9f},
        {{0, 2.5f}, {8, 2.5f}, {}, ""},
    };
    for (const auto& [from, to, filter, tag, x] : cases) {
        const std::optional<LineHit> hit = Physics::LineCast(from, to, filter);
        ASSERT_EQ(hit.has_value(), !tag.empty()) << tag;
        if (!hit) continue;
        EXPECT_EQ(hit->collider->tag, tag);
        EXPECT_NEAR(hit->point.x, x, 1e-4f) << tag;
    }
}

TEST_F(PhysicsTest, ATweenedPinPushesARestingStoneAndWhatRestsOnItFallsWhenItIsPulled) {
    Box("ground", {0, -0.5f}, {30, 1});
    auto& pusher = Box("pusher", {0, 0.5f}, {1, 0.4f});
    pusher.node().Add<Body>(Body::Kind::Kinematic);
    auto& stone = Box("stone", {2, 0.5f});
    stone.node().Add<Body>();
    auto& pin = Box("pin", {0, 4}, {4, 0.4f});  // no body of its own: tweened like any node
    auto& load = Box("load", {0, 4.7f});
    load.node().Add<Body>();
    RunSeconds(2);
    EXPECT_NEAR(X(stone), 2, 0.01f);
    EXPECT_NEAR(Y(load), 4.7f, 0.03f);

    // The pusher ends at 6, so its edge at 6.5 puts the stone's centre near 7.
    tween::Move(pusher.node(), tween::Space::Local, tween::Axis::X, 6, 1).SetEase(Ease::Linear);
    // The pin leaves at 40 units a second, and the load must drop almost straight down instead of
    // going with it.
    tween::Move(pin.node(), tween::Space::Local, tween::Axis::X, 40, 1).SetEase(Ease::Linear);
    RunSeconds(1.5f);
    EXPECT_GT(X(stone), 6.9f);
    EXPECT_LT(Y(load), 2);
    EXPECT_LT(std::abs(X(load)), 1);  // not flung
}

TEST_F(PhysicsTest, APinPulledAt40NoticesAThinBarrieItWouldOtherwiseJump) {
    // The pin stands at 2 and then at 2.67: never on the blocker.
    for (const bool hasBody : {true, false}) {
        Node& row = NewNode(at::Centre(0, hasBody ? 0 : 3));
        Node& pinNode = row.AddChild("pin");
        auto& pin = pinNode.Add<BoxCollider>(Vec2{0.2f, 0.2f});
        if (hasBody) pinNode.Add<Body>(Body::Kind::Kinematic);
        auto& heard = Listen(pin);
        auto& barrie = row.AddChild("blocker", at::Centre(2.34f, 0)).Add<BoxCollider>(Vec2{0.05f, 1});
        barrie.tag = "Barrie";
        // 40 units a second is 0.67 a frame. The pin's right edge stands at 2.1 and, a frame
        // later, its left edge at 2.57, with the blocker from 2.315 to 2.365 between them.
        tween::Move(pinNode, tween::Space::Local, tween::Axis::X, 40, 1).SetEase(Ease::Linear);
        RunSeconds(0.2f);
        EXPECT_THAT(heard.log, ElementsAre("hit Barrie")) << hasBody;
        // The point must lie at the blocker, not at either place where the pin stood.
        EXPECT_NEAR(heard.point.x, 2.3f, 0.11f) << hasBody;
    }
}

TEST_F(PhysicsTest, BulletsAt10And20MeetAThinWallTheyWouldOtherwiseJump) {
    // At either speed a bullet stands just before the wall in one step and beyond it in the next.
    struct Case {
        float speed;
        bool isTrigger;
    };
    const Case cases[] = {{10, true}, {20, true}, {10, false}, {20, false}};
    std::vector<std::pair<Recorder*, CircleCollider*>> bullets;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float y = ToFloat(i) * 3;
        // At 10 a bullet moves 0.167 a step, from 1.5 to 1.667; with its radius of 0.05 it is
        // clear of the wall, 1.558 to 1.608, both times.
        Box("wall", {1.5833f, y}, {0.05f, 1});
        auto& bullet = NewNode(at::Centre(0, y)).Add<CircleCollider>(0.05f);
        bullet.isTrigger = cases[i].isTrigger;
        auto& body = bullet.node().Add<Body>();
        body.gravityScale = 0;
        body.velocity = {cases[i].speed, 0};
        bullets.emplace_back(&Listen(bullet), &bullet);
    }
    RunSeconds(0.5f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto [heard, bullet] = bullets[i];
        ASSERT_FALSE(heard->log.empty()) << i;
        EXPECT_EQ(heard->log[0], cases[i].isTrigger ? "enter wall" : "hit wall") << i;
        // A solid bullet is also kept on the near side, while a trigger may fly on.
        if (!cases[i].isTrigger) EXPECT_LT(X(*bullet), 1.56f) << i;
    }
}

TEST_F(PhysicsTest, AZoneShownAmongThingsHearsEveryKindOfShapeAtOnce) {
    // Gaps of 0.1 keep the shapes off one another, and the zone of radius 1 reaches them all.
    Box("bodiless", {-0.8f, 0}, {0.3f, 0.3f});
    Box("static", {-0.4f, 0}, {0.3f, 0.3f}).node().Add<Body>(Body::Kind::Static);
    Box("kinematic", {0, 0}, {0.3f, 0.3f}).node().Add<Body>(Body::Kind::Kinematic);
    Box("dynamic", {0.4f, 0}, {0.3f, 0.3f}).node().Add<Body>().gravityScale = 0;
    Zone({0.8f, 0}, 0.15f).tag = "trigger";
    RunFrames(3);
    // The zone comes last, among things that have already run for a few frames, and has a single
    // frame to hear them all; the order of the news is left open.
    auto& heard = Listen(Zone({0, 0}, 1));
    RunFrames(1);
    EXPECT_THAT(heard.log, UnorderedElementsAre("enter bodiless", "enter static", "enter kinematic", "enter dynamic",
                                                "enter trigger"));
}

TEST_F(PhysicsTest, AContactNamesTheColliderItselfNotTheBodyItBelongsTo) {
    Node& hero = NewNode(at::Centre(0, 0.1f));
    hero.SetName("hero");
    hero.Add<Body>().freezeRotation = true;
    // The body sits on the hero and the colliders on its children, so a contact has to carry the
    // child's name, tag and layer.
    auto& feet = hero.AddChild("feet").Add<BoxCollider>(Vec2{1, 0.2f});
    feet.tag = "Player";
    feet.layer = 8;
    auto& head = hero.AddChild("head", at::Centre(0, 1)).Add<CircleCollider>(0.3f);
    head.isTrigger = true;
    head.tag = "Player";
    head.layer = 9;
    auto& ground = Listen(Box("ground", {0, -0.5f}, {10, 1}));
    auto& stone = Listen(Zone({0, 1.4f}, 0.2f));
    RunSeconds(1);
    EXPECT_THAT(ground.who, ElementsAre("feet Player 8"));
    EXPECT_THAT(stone.who, ElementsAre("head Player 9"));
    // Coming from above, the line meets the head at 1.4 before the feet at 0.2.
    const std::optional<LineHit> hit =
        Physics::LineCast({0, 5}, {0, 0}, {.layers = Collider::LayerBit(8) | Collider::LayerBit(9)});
    ASSERT_TRUE(hit);
    EXPECT_EQ(Describe(*hit->collider), "head Player 9");
}

TEST_F(PhysicsTest, ThePuzzleMayStepByRealTimeWhateverTheTimeScale) {
    auto& stone = NewNode().Add<Body>();
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(Y(stone), 0);
    // The same half second that moved nothing at scale 0 now lets the stone fall.
    Physics::FollowRealTime(true);
    RunSeconds(0.5f);
    EXPECT_LT(Y(stone), -1);
}

// Stones on a pin that is pulled, a crate on a rope that is hidden, and a ball that rolls off them: every float of
// every body at the end.
std::vector<std::uint32_t> PlayOnce() {
    // A run has its own engine, which must exist before the first node is added.
    Engine engine;
    // The return type is spelled out because a deduced one would drop the reference.
    const auto add = [](std::string name, Vec2 at) -> Node& {
        return Stage::Scene().AddChild(std::move(name), at::Centre(at.x, at.y));
    };
    add("ground", {0, -0.5f}).Add<BoxCollider>(Vec2{20, 1});
    add("slope", {3, 1}).rotation = 20;
    Stage::Scene().Find("slope")->Add<BoxCollider>(Vec2{4, 0.3f});
    Node& pin = add("pin", {0, 3});
    pin.Add<BoxCollider>(Vec2{4, 0.3f});
    pin.Add<Body>(Body::Kind::Kinematic);
    std::vector<Body*> bodies;
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows: stone 4 has 4 % 3 = 1 and 4 / 3 = 1, which puts it at (0,
        // 4.9).
        Node& stone = add("stone", {ToFloat(i % 3) * 0.9f - 0.9f, 3.8f + ToFloat(i / 3) * 1.1f});
        stone.Add<BoxCollider>(Vec2{0.8f, 0.8f});
        bodies.push_back(&stone.Add<Body>());
    }
    Node& ball = add("ball", {2, 4});
    ball.Add<CircleCollider>(0.4f);
    bodies.push_back(&ball.Add<Body>());
    Node& crate = add("crate", {-4, 3});
    crate.Add<BoxCollider>();
    bodies.push_back(&crate.Add<Body>());
    Node& rope = add("rope", {});
    auto& joint = rope.Add<RopeJoint>();
    // This is the crate's body only as long as the crate is the last one pushed.
    joint.body = *bodies.back();
    joint.otherAnchor = {-3, 5};
    for (int frame = 0; frame < 240; ++frame) {
        // The pin goes first, once the stones have had half a second to land; the rope follows one
        // second later.
        if (frame == 30) tween::Move(pin, tween::Space::Local, tween::Axis::X, 40, 1).SetEase(Ease::Linear);
        if (frame == 90) rope.SetActive(false);
        engine.Frame();
    }
    // Bit patterns compare more strictly than floats: 0 and -0 differ, and an identical NaN counts
    // as equal.
    std::vector<std::uint32_t> bits;
    for (const Body* body : bodies)
        for (const float value : {body->node().WorldPosition().x, body->node().WorldPosition().y, body->node().rotation,
                                  body->velocity.x, body->velocity.y})
            bits.push_back(std::bit_cast<std::uint32_t>(value));
    return bits;
}

// Folds the words in one after another, so their order counts; the unsigned product wraps at 64
// bits by definition.
std::uint64_t Fingerprint(const std::vector<std::uint32_t>& bits) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint32_t word : bits) hash = (hash ^ word) * 1099511628211u;
    return hash;
}

TEST(PhysicsDeterminismTest, ThePuzzleEndsTheSameToTheBitInEveryRun) {
    const std::vector<std::uint32_t> first = PlayOnce();
    EXPECT_EQ(PlayOnce(), first);
    // Changes with any change to the physics, which must then be made on purpose, but never from one run to the next:
    // nothing may hang on addresses or on what ran before.
    EXPECT_EQ(Fingerprint(first), 2036486007722183034u);
}

}  // namespace
}  // namespace wk
