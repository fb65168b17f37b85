/*
 * Runs small node trees through a windowless engine and compares the order of component hooks, the
 * life of handles and the layout on screen. Probe components append to one shared string, which
 * the fixture empties before a test, so an expected string holds the whole order of calls.
 */
#include "engine/core/camera.hpp"
#include "engine/core/random.hpp"
#include "engine/core/template.hpp"
#include "engine/engine_test.hpp"

namespace wk {
namespace {

std::string hooks;

struct Probe : Component {
    explicit Probe(std::string name) : name(std::move(name)) {}
    void OnCreate() override { hooks += " create:" + name; }
    void OnStart() override { hooks += " start:" + name; }
    void OnUpdate() override { hooks += " update:" + name; }
    void OnDestroy() override { hooks += " destroy:" + name; }
    std::string name;
};

struct Only : Singleton<Only, Probe> {
    explicit Only(std::string name) : Singleton(std::move(name)) {}
};

struct NodeTest : EngineTest {
    NodeTest() { hooks.clear(); }
};

TEST_F(NodeTest, SubtreeIsCreatedThenStartedThenUpdated) {
    const Template recipe("Prefabs/Pair", [](Node& root) {
        root.Add<Probe>("a");
        root.AddChild("hidden").Add<Probe>("b").SetActive(false);
        EXPECT_EQ(hooks, "");
    });
    Node& pair = Template::Find("Prefabs/Pair")->Instantiate(Stage::Scene());
    RunFrames(1);
    // b is created with its tree though inactive, but gets no start or update until it is active.
    // The exchange empties the log for the second half.
    EXPECT_EQ(std::exchange(hooks, ""), " create:a create:b start:a update:a");
    pair.Find("hidden")->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(hooks, " start:b update:a update:b");
}

TEST_F(NodeTest, DestroyedReadsAsGoneAtOnceAndStopsWhenUsedLater) {
    Node& parent = NewNode();
    const Ref<Node> child = parent.AddChild("child");
    child->Destroy();
    EXPECT_FALSE(child);
    EXPECT_EQ(parent.ChildCount(), 0);
    // Until the frame has run, the handle reads false but the node can still be used; afterwards
    // the same call dies.
    EXPECT_EQ(child->Name(), "child");
    RunFrames(1);
    parent.AddChild("reuses the slot");
    EXPECT_FALSE(child);
    EXPECT_DEATH(child->Name(), "dead handle used: wk::Node");
}

TEST_F(NodeTest, SceneChangeReleasesSingletonsFirstAndSparesWhatIsKept) {
    const Ref<Node> kept = NewNode();
    kept->KeepAcrossScenes();
    NewNode().Add<Only>("old");
    EXPECT_FALSE(NewNode().Add<Only>("duplicate").IsAlive());
    Scenes::Register({7, "Next", {[](Node& root) { root.Add<Only>("new"); }, [](Node&) {}}});

    SceneLoad load(7);
    load.Step();
    load.Step();
    EXPECT_GT(load.Progress(), 0.5f);
    // With two of three steps done, the old singleton still holds Instance; the swap falls in the
    // last step.
    EXPECT_EQ(Only::Instance->name, "old");
    load.Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(hooks, " create:old destroy:old create:new");
    EXPECT_EQ(Scenes::Active(), 7);
    EXPECT_TRUE(kept);
}

TEST_F(NodeTest, CanvasHangsOnTheCameraAndHiddenNodesMeasureAtOnce) {
    auto& camera = NewNode(at::Centre(5, -3)).Add<Camera>();
    camera.size = 15;
    Node& canvas = NewNode();
    canvas.PinToScreen();
    Node& band = canvas.AddChild("band", at::TopBand(8, 200, 21));
    band.SetActive(false);
    Node& corner = band.AddChild("corner", at::BottomRight(-10, 20));
    EXPECT_EQ(band.Size(), (Vec2{1200, 200}));
    // The numbers fit a canvas of 1242 by 2208: the band's right edge is 1242 - 21 = 1221, less 10
    // gives 1211; its bottom is 2208 - 8 - 200 = 2000, plus 20 gives 2020.
    EXPECT_LT(Distance(Screen::FromWorld(corner.WorldPosition()), {1211, 2020}), 0.01f);

    // The camera's centre is the canvas's middle, (621, 1104), which lies (-600, -896) from the
    // band's corner at (1221, 2000).
    corner.SetWorldPosition({5, -3});
    EXPECT_LT(Distance(corner.placement.position, {-600, -896}), 0.01f);
}

TEST(Random, IntRangeCoversAllButItsMaximum) {
    Rng rng(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(rng.Range(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace wk
