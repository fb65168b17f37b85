/*
 * Feeds touches, keys and wheel turns to the input system and checks which node gets an event and
 * how the camera answers. Gestures are given in points from the middle of the canvas, and their
 * helpers run a frame after a fed touch, so one is handled before the next arrives. Handlers
 * append to one log, whose order is the result. TouchCameraTest adds a camera in the same scene
 * and stops game time, so panning and gliding must work without it.
 */
#include "engine/canvas/graphic.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/input/touch_camera.hpp"
#include "engine/input/touch_test.hpp"
#include "engine/render/picking.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public TouchTest {
protected:
    static Node& Surface(Node& parent, const Placement& placement) {
        Node& node = parent.AddChild("surface", placement);
        node.Add<Graphic>().raycastTarget = true;
        return node;
    }
    // The handler is tied to the node it listens on, and the entry is copied into it.
    void Log(Node& node, PointerEvent event, std::string entry) {
        node.GetOrAdd<EventTrigger>().On(event).Add(&node, [this, entry](const Pointer&) { log.push_back(entry); });
    }

    std::vector<std::string> log;
};

TEST_F(InputTest, TheTopmostHitTakesTheTouchAndEachGestureBubblesAlone) {
    Node& below = Surface(canvas, at::Fill());
    Node& panel = Surface(canvas, at::Centre(0, 0, 600, 600));
    Node& item = Surface(panel, at::Centre(0, 0, 200, 200));
    // Covers the item without any handler, so the hit lands here and must bubble up to the item.
    Surface(item, at::Fill());
    Log(below, PointerEvent::Click, "below");
    Log(item, PointerEvent::Down, "down");
    Log(item, PointerEvent::Up, "up");
    Log(item, PointerEvent::Click, "click");
    Log(panel, PointerEvent::BeginDrag, "begin");
    Log(panel, PointerEvent::EndDrag, "end");
    EXPECT_EQ(Input::TapTargetAt(OnScreen({})), &item);
    EXPECT_TRUE(Input::IsPressable(item));
    EXPECT_FALSE(Input::IsPressable(panel));

    Down({});
    Up({10, 10});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("down", "up", "click"));
    Down({});
    // 80 points are enough to start a drag, which goes to the panel and costs the item its click
    // although the finger lifts where it pressed; the 10 points above were not.
    Slide({}, {80, 0});
    Up({});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("down", "begin", "up", "end"));
    // Inside the panel but outside the item: the panel has no click handler, and the surface below
    // is a sibling, not a parent, so nothing is logged.
    Tap({250, 0});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, ASlidingFingerEntersAndExits) {
    Node& spot = Surface(canvas, at::Centre(0, 0, 200, 200));
    Log(spot, PointerEvent::Enter, "enter");
    Log(spot, PointerEvent::Exit, "exit");
    // Ten steps of 60 points: the finger enters at -60 and leaves at 120, past the edge at 100.
    Flick({-300, 0}, {300, 0});
    Tap({});
    EXPECT_THAT(log, ElementsAre("enter", "exit", "enter", "exit"));
}

TEST_F(InputTest, AHeldTouchDoesNotClickAfterItsTargetIsTakenAway) {
    const std::function<void(Node&)> interruptions[] = {
        [](Node& target) { target.Destroy(); },         [](Node& target) { target.SetActive(false); },
        [](Node&) { Input::CancelTouches(); },          [](Node&) { Application::SetFocus(false); },
        [this](Node&) { Surface(canvas, at::Fill()); },
    };
    for (const auto& interrupt : interruptions) {
        Node& target = Surface(canvas, at::Fill());
        Log(target, PointerEvent::Click, "click");
        // The interruption strikes inside the press itself, with the release still to come.
        target.Get<EventTrigger>()->onDown.Add(&target, [&](const Pointer&) { interrupt(target); });
        Tap({});
        EXPECT_THAT(log, IsEmpty()) << &interrupt - interruptions;
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputTest, KeysAndTouchesLastOneFrame) {
    int backs = 0;
    Input::OnBack().AddUnowned([&] { ++backs; });
    Input::FeedTouch({0, TouchPhase::Began, {}});
    Press(Key::Back);
    EXPECT_TRUE(Input::IsKeyDown(Key::Back));
    EXPECT_EQ(Input::Touches().size(), 1u);
    RunFrames(1);
    EXPECT_FALSE(Input::IsKeyDown(Key::Back));
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_EQ(backs, 1);
}

class TouchCameraTest : public InputTest {
protected:
    TouchCameraTest() {
        // Must not exceed half the default size, or the pinches below would stop at the limit.
        touch.zoomMin = 5;
        touch.bounds = Rect::Around({}, {60, 60});
        Time::SetScale(0);
    }
    Vec2 Position() const { return touch.node().WorldPosition(); }

    TouchCamera& touch = NewNode().Add<TouchCamera>();
    // Initialised from touch, so it has to be declared after it.
    Camera& camera = *touch.node().Get<Camera>();
};

TEST_F(TouchCameraTest, PansOverWorldObjectsWithoutClickingThemButNeverFromTheInterface) {
    Node& house = NewNode().Add<HitArea>(Rect::Around({}, {4, 4})).node();
    Log(house, PointerEvent::Click, "click");
    Log(house, PointerEvent::BeginDrag, "drag");
    Surface(canvas, at::Centre(0, -800, 1242, 200));
    Drag({0, -800}, {300, 0});
    EXPECT_EQ(Position(), Vec2{});

    // 300 points are 3 world units at the default size, and the camera moves against the finger.
    // The house then shows at 300 on screen, where the tap finds it.
    Drag({}, {300, 0});
    EXPECT_NEAR(Position().x, -3, 0.01f);
    Tap({300, 0});
    EXPECT_THAT(log, ElementsAre("drag", "click"));
}

TEST_F(TouchCameraTest, GlidesUpToTheBoundsUnlessLockedOrMovedByCode) {
    touch.followFactor = 0;
    Flick({}, {300, 0});
    touch.followFactor = TouchCamera::kNormalFollow;
    TouchCamera::SetIgnoreInput(true);
    Flick({}, {300, 0});
    // Neither flick may leave speed behind that shows once input counts again.
    TouchCamera::SetIgnoreInput(false);
    RunSeconds(1);
    EXPECT_EQ(Position(), Vec2{});

    Flick({}, {300, 0});
    RunSeconds(2);
    EXPECT_LT(Position().x, -5);
    for (int i = 0; i < 3; ++i) Flick({-500, 0}, {500, 0});
    RunSeconds(2);
    EXPECT_NEAR(Screen::WorldView().min.x, -30, 0.01f);

    Flick({500, 0}, {0, 0});
    // Moving the node by code ends the glide and may leave the bounds; they bind again at
    // ApplyBounds.
    touch.node().SetWorldPosition({0, 100});
    RunSeconds(1);
    EXPECT_EQ(Position(), (Vec2{0, 100}));
    touch.ApplyBounds();
    EXPECT_NEAR(Screen::WorldView().max.y, 30, 0.01f);
}

TEST_F(TouchCameraTest, ZoomsAboutTheFingersWithinItsLimits) {
    Log(NewNode().Add<HitArea>(Rect::Around({}, {1, 1})).node(), PointerEvent::Click, "click");
    Down({}, 0);
    Down({200, 0}, 1);
    Slide({200, 0}, {400, 0}, 1);
    Up({}, 0);
    Up({400, 0}, 1);
    // The fingers went from 200 to 400 points apart, so the view shows half as much.
    EXPECT_NEAR(camera.size, Camera::kDefaultSize / 2, 0.01f);
    EXPECT_THAT(log, IsEmpty());

    touch.ApplyBounds();
    const Vec2 cursor = OnScreen({300, 500});
    const Vec2 under = Screen::ToWorld(cursor);
    Input::FeedWheel(cursor, -50);
    RunFrames(1);
    EXPECT_EQ(camera.size, touch.zoomMax);
    EXPECT_LT(Distance(Screen::ToWorld(cursor), under), 0.01f);
}

TEST_F(TouchCameraTest, WithMultiTouchOffASecondFingerNeitherPressesNorPinches) {
    Node& button = Surface(canvas, at::Centre(0, -800, 400, 200));
    Log(button, PointerEvent::Click, "click");
    Input::SetMultiTouch(false);
    Down({}, 0);
    Down({200, 0}, 1);
    Slide({200, 0}, {400, 0}, 1);
    Up({400, 0}, 1);
    Down({0, -800}, 1);
    Up({0, -800}, 1);
    // The second finger is not counted, even after a full press on the button.
    EXPECT_EQ(Input::TouchCount(), 1);
    Slide({}, {300, 0}, 0);
    RunSeconds(0.5f);
    Up({300, 0}, 0);
    EXPECT_EQ(camera.size, Camera::kDefaultSize);
    EXPECT_NEAR(Position().x, -3, 0.01f);
    EXPECT_THAT(log, IsEmpty());

    // The first finger gone, the next one is the first again.
    Tap({0, -800});
    EXPECT_THAT(log, ElementsAre("click"));
    Input::SetMultiTouch(true);
    Down({}, 0);
    Down({200, 0}, 1);
    Slide({200, 0}, {400, 0}, 1);
    Up({}, 0);
    Up({400, 0}, 1);
    EXPECT_NEAR(camera.size, Camera::kDefaultSize / 2, 0.01f);
}

}  // namespace
}  // namespace wk
