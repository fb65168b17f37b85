/*
 * Runs scene changes over simulated time and checks the order of their events, the loading panel
 * and the asset packs held open. The fixture registers three scenes, two of which build a Greeter.
 * Its "created" goes into the same log as the lines of the event listeners, so a single list shows
 * the order of them all. LoadScene may return before the change is over, so tests let frames or
 * seconds pass before they look at the result.
 */
#include "foundation/scenes/load_scene_manager.hpp"

#include "engine/assets/resources.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Loader = LoadSceneManager;
using Packs = LoadAssetBundleSource;

constexpr SceneName kLeft{100};
constexpr SceneName kRight{101};
constexpr SceneName kBare{102};  // lists no packs

// Keeps a reference to the fixture's log and no copy, so the log has to outlive the scene's nodes.
struct Greeter : Component {
    explicit Greeter(std::vector<std::string>& log) : log(log) {}
    void OnCreate() override { log.push_back("created"); }

    std::vector<std::string>& log;
};

class SceneChange : public GameTest {
protected:
    SceneChange() {
        Boot();
        for (const SceneName scene : {kLeft, kRight})
            Scenes::Register({Index(scene), "Room", {[this](Node& root) { root.Add<Greeter>(log); }}});
        Scenes::Register({Index(kBare), "Bare", {}});
    }

    std::vector<std::string> log;
    Object listener;
};

TEST_F(SceneChange, RaisesItsEventsInOrderAndIgnoresASecondCall) {
    const SceneName before = Loader::CurrentScene();
    const SceneName beforeThat = Loader::LastScene;
    // The scene being left is still the current one, and the last change still stands.
    Loader::BeforeExitScene.Add(&listener, [this] {
        log.push_back(fmt::format("exit {} after {}", Index(Loader::CurrentScene()), Index(Loader::LastScene)));
    });
    Loader::OnMiddleLoadScene.Add(&listener, [this] { log.push_back("middle"); });
    Loader::OnLoadSceneDone.Add(&listener, [this] { log.push_back("done"); });

    Loader::LoadScene(kLeft, true, [this] { log.push_back("caller"); }, "focus pvp");
    // Comes while the first change is running and must leave no trace: one exit in the log, and
    // kLeft as the scene at the end.
    Loader::LoadScene(kRight, false);
    Away(1);
    RunSeconds(0.9);
    EXPECT_TRUE(log.empty() && Sees("\"LOADING\"")) << "a resume does not take the panel down";
    RunSeconds(1);

    const std::string exit = fmt::format("exit {} after {}", Index(before), Index(beforeThat));
    // The caller's own callback runs last, after the listeners of OnLoadSceneDone.
    EXPECT_THAT(log, testing::ElementsAre(exit, "middle", "created", "done", "caller"));
    EXPECT_EQ(Loader::CurrentScene(), kLeft);
    EXPECT_EQ(Loader::LastScene, before);
    EXPECT_EQ(Loader::ReasonLoadScene, "focus pvp");
    EXPECT_FALSE(Loader::isLoading || Sees("loadScenePanel/bg"));

    log.clear();
    Loader::LoadScene(kBare, false);
    RunSeconds(1);
    // While kLeft (100) is being left, LastScene still names the scene before it. It moves on to
    // kLeft later in the change, as the next check shows.
    EXPECT_THAT(log, testing::ElementsAre(fmt::format("exit 100 after {}", Index(before)), "done"))
        << "a scene made at once is never half made";
    EXPECT_EQ(Loader::LastScene, kLeft);
}

// Three changes overlap: the second starts 0.3 seconds after the first, and its callback starts
// the third. The panel has to stay up through the handover, so it is checked every 0.1 seconds for
// two seconds, not just at the end.
TEST_F(SceneChange, AnEarlierFadeOutNeverHidesTheNextPanel) {
    Loader::LoadScene(kLeft, false);
    RunSeconds(0.3);
    Loader::LoadScene(kRight, true, [] { Loader::LoadScene(kLeft, true); });
    for (int i = 0; i < 20; ++i) {
        RunSeconds(0.1);
        ASSERT_TRUE(Loader::isLoading && Sees("\"LOADING\"")) << i;
    }
    RunSeconds(1);
    EXPECT_EQ(Loader::CurrentScene(), kLeft);
    EXPECT_FALSE(Loader::isLoading);
}

TEST_F(SceneChange, PacksFollowTheSceneAndABrokenOneHoldsNobodyUp) {
    // Swaps the game's pack source for one with a list made for this test. Both scenes share the
    // zombie map, kLeft adds a name that no pack has, and kRight adds the tank posters.
    Packs::Instance->node().Destroy();
    Stage::Kept().AddChild("packs").Add<Packs>(std::vector<Packs::BundleScenePaths>{
        {kLeft, {packs::kZombieMap, "no such pack"}}, {kRight, {packs::kZombieMap, packs::kTankPosters}}});

    Loader::LoadScene(kLeft, false);
    EXPECT_FALSE(Packs::CheckReady(kLeft));
    // Stops at the first frame with the good pack open, to catch the moment when only the broken
    // one is still holding the scene back. The limit of 60 frames keeps a failure from looping for
    // ever.
    for (int frame = 0; frame < 60 && !Packs::CheckBundleReady(packs::kZombieMap); ++frame) RunFrames(1);
    ASSERT_TRUE(Packs::CheckBundleReady(packs::kZombieMap));
    EXPECT_FALSE(Packs::CheckReady(kLeft)) << "a pack that will not open is tried again";
    RunSeconds(1);
    // The broken pack now counts as dealt with: the scene is ready and the fault has been reported
    // once.
    EXPECT_TRUE(Packs::CheckReady(kLeft));
    EXPECT_THAT(session->TakeContentFaults(), testing::ElementsAre(testing::HasSubstr("no such pack")));
    EXPECT_FALSE(SceneAssetBundleLoader::GetTankPoster(0));

    Loader::LoadScene(kRight, false);
    // Checked before another frame runs, so the shared pack can't have been closed and opened
    // again unseen.
    EXPECT_TRUE(Packs::CheckBundleReady(packs::kZombieMap)) << "a shared pack stays open";
    RunSeconds(1);
    EXPECT_TRUE(Packs::CheckReady(kRight));
    EXPECT_FALSE(Packs::CheckBundleReady("no such pack"));

    Loader::LoadScene(kBare, false);
    // A scene without packs has nothing to wait for and is ready at once.
    EXPECT_TRUE(Packs::CheckReady(kBare));
    RunSeconds(1);
    for (const auto pack : {packs::kZombieMap, packs::kTankPosters}) {
        EXPECT_FALSE(Packs::CheckBundleReady(pack));
        EXPECT_EQ(Resources::PollPack(pack), PackState::Closed) << pack;
    }
}

}  // namespace
}  // namespace wk
