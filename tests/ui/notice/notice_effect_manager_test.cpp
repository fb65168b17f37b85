/*
 * Checks how notice effects are attached to interface elements, taken off and used again. An
 * effect becomes a child of its element, and a repeated request finds the one already there; once
 * taken off, its node can serve another element. The scene events decide which effects are dropped
 * and when new ones are accepted, so their order matters.
 */
#include "ui/notice/notice_effect_manager.hpp"

#include "engine/core/stage.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

class NoticeEffectTest : public GameTest {
protected:
    NoticeEffectTest() { Boot(); }

    static NoticeEffectManager& Effects() { return *NoticeEffectManager::Instance; }
    // Each call builds a fresh canvas with a 200 by 200 element, so two calls give two separate
    // hosts for effects.
    static Node& Element() {
        return kit::ScreenCanvas(Stage::Kept(), "canvas", Layer::Panels)
            .AddChild("element", at::Centre(0, 0, 200, 200));
    }
};

TEST_F(NoticeEffectTest, ASecondRequestChangesOnlyANumberAndEffectsAreReused) {
    Node& element = Element();
    Effects().SetHighlight(element, {10, 20});
    Effects().SetHighlight(element, {50, 50});
    Effects().SetNoticeNumberIcon(element, 7);
    Effects().SetNoticeNumberIcon(element, 100);
    ASSERT_EQ(element.ChildCount(), 2);
    const Ref<Node> box = element.Child(0);
    // The box keeps the margins of the first request, 200 + 10 by 200 + 20; the later {50, 50}
    // changes nothing. The number does follow the second request, but 100 is shown as 99.
    EXPECT_EQ(box->Size(), (Vec2{210, 220}));
    EXPECT_EQ(element.GetInChildren<Text>()->GetText(), "99");

    Effects().SetOffHighlight(element);
    Node& other = Element();
    Effects().SetHighlight(other, {}, false);
    RunSeconds(0.9);
    EXPECT_EQ(box->Parent(), &other);
    EXPECT_EQ(box->GetInChildren<Image>()->color.a, 1) << "it still blinks from its last use";
}

TEST_F(NoticeEffectTest, LeavingASceneTakesItsEffectsOffAndRefusesNewOnesUntilTheNextIsThere) {
    Node& element = Element();
    Effects().SetNoticeIcon(element);
    Effects().SetHighlight2(element, {}, false);

    LoadSceneManager::BeforeExitScene();
    // Between leaving and arriving the finger pointer is refused, while the square effect is still
    // accepted. Of the effects set earlier the icon goes and the second highlight stays.
    Effects().SetFingerPointerCV(element);
    Effects().SetSquareEffect(element);
    EXPECT_FALSE(Effects().CheckEffect(NoticeType::noticeIcon, element));
    EXPECT_FALSE(Effects().CheckEffect(NoticeType::focusFingerCV, element));
    EXPECT_TRUE(Effects().CheckEffect(NoticeType::highLightBox2, element));
    EXPECT_TRUE(Effects().CheckEffect(NoticeType::squareEffect, element));

    LoadSceneManager::OnLoadSceneDone();  // without a middle
    Effects().SetFingerPointerCV(element);
    EXPECT_TRUE(Effects().CheckEffect(NoticeType::focusFingerCV, element));
}

TEST_F(NoticeEffectTest, PassingEffectsThatDieWithTheirElementAreNotPooled) {
    const auto playAll = [](Node& element) {
        Effects().SetFlashHighlight(element);
        Effects().SetupFlashBuildUp(element, NoticeFrames::UpgradeEffect());
        Effects().SetUpgradeEffect(element, NoticeFrames::UpgradeEffect2());
        Effects().SetTipText(element, {}, {"general", "next update"});
        Effects().SetTitleEffect(element);
    };
    Node& doomed = Element();
    playAll(doomed);
    RunFrames(3);
    // The element dies while its five effects are still playing. The wait lets their endings come
    // due, and the second round then shows that none of the destroyed nodes is handed out again.
    doomed.Destroy();
    RunSeconds(4);

    Node& element = Element();
    playAll(element);
    EXPECT_EQ(element.ChildCount(), 5);
    RunSeconds(4);
    EXPECT_EQ(element.ChildCount(), 0);
}

TEST_F(NoticeEffectTest, ALoopSetOnAHiddenElementMovesOnceItIsShown) {
    Node& element = Element();
    element.SetActive(false);
    Effects().SetHighlight2(element);
    element.SetActive(true);
    // The loop was requested while the element was inactive. The sprite is noted at the moment of
    // showing, and a different one 0.2 seconds later proves that the frames advance.
    const Sprite first = element.GetInChildren<Image>()->sprite;
    RunSeconds(0.2);
    EXPECT_NE(element.GetInChildren<Image>()->sprite, first);
}

}  // namespace
}  // namespace wk
