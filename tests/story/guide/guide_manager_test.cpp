/*
 * Leads a guide over three buttons and checks which of them a touch presses and where the finger
 * is shown. The guide takes one target at a time and moves on when it is touched; a touch
 * elsewhere, another guide or a dialog ends it. Each button adds its letter to one string, which
 * records the presses and their order.
 */
#include "story/guide/guide_manager.hpp"

#include "engine/core/stage.hpp"
#include "engine/input/input.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

class Guide : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"tutorialData": {"listDoneTut": ["Language_Region"]}})");
        RunSeconds(1);
        Node& canvas = kit::ScreenCanvas(Stage::Scene(), "page", Layer::FocusOverlay);
        kit::Shade(canvas, "shade");
        // The small button covers 340 to 460 and the large one 200 to 600 around the same centre.
        // A touch at 560 thus hits only the large one, while one at 400 lies within both.
        small = Add(canvas, 's', at::BottomLeft(400, 400, 120, 120));
        large = Add(canvas, 'l', at::BottomLeft(400, 400, 400, 400));
        apart = Add(canvas, 'a', at::BottomLeft(900, 1200, 120, 120));
    }

    Node& Add(Node& canvas, char name, const Placement& placement) {
        KitButton& button = kit::BareButton(canvas, {name}, placement);
        button.onClick.Add(&button, [this, name] { clicks += name; });
        return button.node();
    }
    // Down and up within one frame.
    void TapAt(Vec2 point) {
        Input::FeedTouch({0, TouchPhase::Began, point});
        Input::FeedTouch({0, TouchPhase::Ended, point});
        RunFrames(2);
    }
    // The extra frame lets the guide show its first target before the test looks or touches.
    void Lead(std::vector<Ref<Node>> targets) {
        GuideManager::Instance->StartGuide(std::move(targets));
        RunFrames(1);
    }
    static bool HasFinger(Node& target) {
        return NoticeEffectManager::Instance->CheckEffect(NoticeType::focusFingerCV, target);
    }
    static bool IsRunning() { return GuideManager::Instance->CurrentTarget() != nullptr; }

    Ref<Node> small, large, apart;
    std::string clicks;
};

TEST_F(Guide, PressesEachTargetInTurnAndMeasuresEachAnew) {
    Lead({small, large, apart});
    TapAt({400, 400});
    EXPECT_FALSE(HasFinger(*small));
    EXPECT_TRUE(HasFinger(*large));
    TapAt({560, 400});  // outside the small one, which has the same centre
    ASSERT_TRUE(HasFinger(*apart));

    // The third button moves while it is the target. Its new place lies far outside the old one,
    // so the press succeeds only if the guide follows it.
    apart->placement.position.y = 1600;
    RunFrames(1);
    TapAt({900, 1600});
    EXPECT_EQ(clicks, "sla");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(HasFinger(*apart));
}

TEST_F(Guide, GivesWayToAnotherTouchAndToAnotherGuide) {
    Lead({small, large});
    Lead({apart});
    EXPECT_FALSE(HasFinger(*small));

    TapAt({560, 400});
    // The touch misses the third button, which is the target, and lands on the large one. It ends
    // the guide and still counts as a normal press.
    EXPECT_EQ(clicks, "l") << "the touch still reaches what lies under it";
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(HasFinger(*apart));
}

TEST_F(Guide, NeverPressesWhatThePlayerCouldNot) {
    apart->Get<Button>()->SetInteractable(false);
    Lead({apart, small});
    small->SetActive(false);
    // The large button would otherwise take the touch at 400 itself and add its letter.
    large->SetActive(false);
    TapAt({900, 1200});
    TapAt({400, 400});
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(IsRunning());

    Lead({apart});
    // A target that is destroyed takes the guide's focus button with it, so nothing is left to
    // catch touches.
    apart->Destroy();
    RunFrames(2);
    EXPECT_FALSE(Sees("focusBtn"));
}

TEST_F(Guide, DoesNotReachThroughADialog) {
    Lead({apart});
    Dialog::Instance->OpenMissionDialog();
    RunSeconds(1);
    // The dialog covers the target, so the touch ends the guide without pressing the button
    // beneath.
    TapAt({900, 1200});
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(IsRunning());
}

}  // namespace
}  // namespace wk
