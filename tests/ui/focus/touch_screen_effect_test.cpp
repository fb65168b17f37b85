/*
 * Feeds finger touches into the input and checks that each one puts a ripple at its world
 * position, and that a spent ripple's node is used again. Live ripples are children of "canvas",
 * while spent ones wait under "listAvailableTrans"; both hang from a node found in the kept stage,
 * not in the scene.
 */
#include "ui/focus/touch_screen_effect.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/input.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class TouchScreenEffectTest : public GameTest {
protected:
    TouchScreenEffectTest() {
        options.galleryPage = "blank";
        Launch();
    }

    static Node& Ripples() { return *Stage::Kept().Find("TouchScreenEffect")->Find("canvas"); }
    static void Land(int id, Vec2 point) {
        Input::FeedTouch({id, TouchPhase::Began, point});
        Input::FeedTouch({id, TouchPhase::Ended, point});
    }
};

// A scene without a camera controller: the ripples follow whichever camera looks at it.
TEST_F(TouchScreenEffectTest, EveryFingerGetsARippleWhereItLandsAndRipplesAreReused) {
    Node& eye = Stage::Scene().AddChild("camera");
    eye.Add<Camera>().size = 5;
    eye.SetWorldPosition({7, -3});
    RunFrames(1);

    const Vec2 points[] = {{200, 300}, {1000, 1900}};
    for (int id = 0; id < 2; ++id) Land(id, points[id]);
    RunFrames(1);
    ASSERT_EQ(Ripples().ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Vec2 expected = Screen::ToWorld(points[i]);
        EXPECT_NEAR(Ripples().Child(i).WorldPosition().x, expected.x, 0.01f) << i;
        EXPECT_NEAR(Ripples().Child(i).WorldPosition().y, expected.y, 0.01f) << i;
    }

    RunSeconds(1.1);
    EXPECT_EQ(Ripples().ChildCount(), 0);
    // Both ripples have run out by now and gone back to the waiting list. Its first child is
    // remembered because the next touch must show that very node, not a newly built one.
    const Ref<Node> first = Stage::Kept().Find("TouchScreenEffect")->Find("listAvailableTrans")->Child(0);
    Land(0, {600, 600});
    RunFrames(1);
    ASSERT_EQ(Ripples().ChildCount(), 1);
    EXPECT_EQ(&Ripples().Child(0), first.Get());
}

}  // namespace
}  // namespace wk
