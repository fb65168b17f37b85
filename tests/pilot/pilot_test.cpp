/*
 * Tests the script runner that plays the game for other tests, together with the text tree it
 * gives of the screen. Gallery pages with known contents, chosen in options before Boot, serve as
 * the subject. Run gives back the reason why a command did not hold, or nothing when it did. The
 * aiming tests build their own camera, touch pad and walking marks and follow the finger through
 * the pad's events. The last test looks at the record that a launch leaves on the host.
 */
#include <sstream>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/stage.hpp"
#include "engine/core/time.hpp"
#include "engine/input/event_trigger.hpp"

#include "pilot/aim.hpp"
#include "pilot/record_query.hpp"
#include "pilot/sight.hpp"
#include "support/game_test.hpp"

namespace wk::pilot {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

using PilotTest = GameTest;

TEST_F(PilotTest, SaysWhyALineDoesNotHold) {
    options.galleryPage = "probe";
    Boot();
    // This lays the cover over the count button, which the first two cases depend on.
    Tap("coverBtn");
    // Names and texts have to match in full, so ountBtn and "Coun" find nothing although longer
    // ones exist. The last case fails because dragging the pad moves nothing here, so "Count"
    // never reaches the middle of the canvas at 621 1104.
    const std::pair<const char*, const char*> cases[] = {
        {"tap countBtn", "covered by /Gallery/Probe/cover"},
        {"tap \"Count\"", "covered"},
        {"tap offScreenBtn", "off screen"},
        {"tap ountBtn", "not there"},
        {"tap 5000 5", "off screen"},
        {"see \"Coun\"", "not on screen"},
        {"not-see cover", "is on screen"},
        {"until nothing 1", "within 1 s"},
        {"type x", "no text field"},
        {"expect /userAssetData/level < 0", "it is"},
        {"expect /userAssetData/lvl != 0", "has no"},
        {"host put a//b 1", "refused"},
        {"drag 300 400 ountBtn", "not there"},
        {"aim pad ountBtn", "not there"},
        {"aim pad \"Count\"", "did not come to 621 1104 within 3 s"},
    };
    Pilot pilot(*session);
    for (const auto& [line, why] : cases) {
        std::string error;
        // A line that holds gives no reason; the empty string put in its place then fails the
        // match, so an unexpected success is caught as well.
        EXPECT_THAT(pilot.Run(ParseScript(line, "", error).value().front().command).value_or(""), HasSubstr(why))
            << line;
    }
    // The refused taps must not have reached the button behind the cover.
    EXPECT_TRUE(Sees("\"taps: 0\""));
}

TEST_F(PilotTest, TypingPastAnEnterNeedsAFieldThatStillHasTheFocus) {
    options.galleryPage = "probe";
    Boot();
    Tap("field");
    Pilot pilot(*session);
    std::string error;
    // In the raw string, \n is the script's own escape for the enter key. The enter ends the input
    // after Ada, and Lovelace is left without a field.
    const auto typed = pilot.Run(ParseScript(R"(type "Ada\nLovelace")", "", error).value().front().command);
    EXPECT_THAT(typed.value_or(""), HasSubstr(R"(after the enter, for "Lovelace")"));
    EXPECT_TRUE(Sees("\"input: Ada\""));
}

TEST_F(PilotTest, TheTreeMarksTextThatDoesNotFit) {
    options.galleryPage = "probe";
    Boot();
    const std::string tree = Sight().Tree();
    // The line break at the end is part of the check: a fault mark after the bounds would make it
    // fail. The same goes for "Count" below.
    EXPECT_THAT(tree, HasSubstr("press /Gallery/Probe/countBtn [371 1224 871 1384]\n"));
    EXPECT_THAT(tree, HasSubstr("\"Too long for its box\" OVERFLOWS"));
    EXPECT_THAT(tree, HasSubstr("\"Count\"\n"));
    EXPECT_THAT(tree, Not(HasSubstr("offScreenBtn")));
}

// Walks on at a slow pace, whatever happens.
class Walker : public Component {
public:
    // In world units per second.
    Vec2 velocity;

private:
    // The step is scaled by the length of the frame, so the distance covered does not depend on
    // the frame rate.
    void OnUpdate() override { node().SetWorldPosition(node().WorldPosition() + velocity * Time::RealDelta()); }
};

// A pad under the thumb, and two marks in the world that walk.
class Aiming : public PilotTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Boot();
        eye = &Stage::Root().AddChild("eye");
        eye->Add<Camera>();
        Node& canvas = Stage::Root().AddChild("thumb");
        canvas.Add<Canvas>();
        pad = &canvas.AddChild("pad", at::Bottom(0, 100, 1000, 700));
        // The pad has to catch pointers, or the finger would not reach the event handlers that the
        // tests attach to it.
        pad->Add<Graphic>().raycastTarget = true;
        Node& yard = Stage::Root().AddChild("yard");
        // Both marks have the same name, so a script that says mark leaves the choice to the
        // runner.
        near = &yard.AddChild("mark");
        far = &yard.AddChild("mark");
        near->Add<Walker>().velocity = {0.2f, -0.1f};
        far->Add<Walker>().velocity = {-0.2f, 0};
        // At the start this mark is about 2.2 units from the origin and the other one 5, so this
        // is the one to be picked.
        near->SetWorldPosition({2, 1});
        far->SetWorldPosition({-4, 3});
    }

    EventTrigger& Pad() const { return pad->GetOrAdd<EventTrigger>(); }
    static Vec2 OnScreen(const Node& node) { return Screen::FromWorld(node.WorldPosition()); }

    Node* eye = nullptr;
    Node* pad = nullptr;
    Node* near = nullptr;
    Node* far = nullptr;
    // Empty until the finger is lifted, so a value also proves that the release took place.
    std::optional<Vec2> atRelease;
};

// Like a scope: the view goes against the finger and faster than it. The nearest mark comes to the middle, or to a
// point asked for, and stays there while the finger rests.
TEST_F(Aiming, LinesUpTheNearestMatchWhateverWayTheFingerMovesIt) {
    Vec2 pressed;
    Vec2 eyeAtPress;
    // The position of the view is worked out from the point of the press, not added up from event
    // to event: a drag of 200 to the right puts it 2 units to the right, and the marks slide left
    // on screen.
    Pad().onDown.Add(pad, [&](const Pointer& pointer) {
        pressed = pointer.position;
        eyeAtPress = eye->WorldPosition();
    });
    Pad().onDrag.Add(
        pad, [&](const Pointer& pointer) { eye->SetWorldPosition(eyeAtPress + (pointer.position - pressed) / 100); });
    // The mark is measured at the moment of release, because it walks on afterwards.
    Pad().onUp.Add(pad, [&](const Pointer&) { atRelease = OnScreen(*near); });
    for (const std::string_view at : {"", " 500 1300"}) {
        // Without this the value of the first round could pass for a release in the second.
        atRelease.reset();
        ASSERT_TRUE(Play(fmt::format("aim pad mark{}", at))) << at;
        ASSERT_TRUE(atRelease) << at;
        const Vec2 goal = at.empty() ? Screen::CanvasSize() / 2 : Vec2{500, 1300};
        EXPECT_LT(Distance(*atRelease, goal), 2 * pilot::Aimer::kTolerance) << at;
    }
}

// A piece carried by the finger is let go on a mark that walks off during the drag.
TEST_F(Aiming, ADragEndsOnAMarkThatMoves) {
    // With the other mark switched off, the name fits a single node and the drag has one possible
    // end.
    far->SetActive(false);
    Pad().onUp.Add(pad, [&](const Pointer& pointer) { atRelease = pointer.position; });
    const Vec2 start = OnScreen(*near);
    ASSERT_TRUE(Play("drag 621 300 mark"));
    ASSERT_TRUE(atRelease);
    // The mark must really have walked during the drag; one that stood still would prove nothing
    // about following it.
    EXPECT_GT(Distance(OnScreen(*near), start), 1);
    // Less than two frames' walk behind.
    EXPECT_LT(Distance(*atRelease, OnScreen(*near)), 2);
}

// Finds the first line whose path ends in the given tail. The bounds or the UNTITLED mark must
// come right after it, so a longer name with the same beginning does not match. When nothing is
// found, the returned text names the tail and shows up in the failed check.
std::string LineOf(const std::string& tree, const std::string& tail) {
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);)
        if (line.find(tail + " [") != std::string::npos || line.find(tail + " UNTITLED") != std::string::npos)
            return line;
    return "(no line for " + tail + ")";
}

TEST_F(PilotTest, TheTreeNamesWhatAPlayerWouldTakeForAFault) {
    options.galleryPage = "faults";
    // The language has to be set before Boot; Latin letters count as a fault on this page because
    // the game runs in Russian.
    options.language = "Russian";
    Boot();
    const std::pair<const char*, const char*> cases[] = {
        {"Faults/split", "SPLITS A WORD"},
        {"narrowBtn/wide", "WIDER THAN ITS BUTTON"},
        {"Faults/shrunk", "SHRUNK"},
        {"Faults/english", "LATIN IN RUSSIAN"},
        {"Front/overBar", "OVER THE TOP BAR"},
        {"Faults/freeBtn", "PRESSABLE AT A PRICE OF 0"},
        {"underBarCanvas/underBar", "UNDER THE TOP BAR"},
    };
    const std::string tree = Sight().Tree();
    for (const auto& [tail, fault] : cases) EXPECT_THAT(LineOf(tree, tail), HasSubstr(fault)) << tail;
    // These are the counterparts without a fault: after the closing bracket of the bounds there
    // may be a quoted text, and then the line must end.
    for (const char* sound : {"Faults/whole", "roomyBtn/label", "Faults/kept", "Faults/russian", "Faults/name",
                              "Faults/pricedBtn", "Faults/untitledBtn", "onMapCanvas/onMap"})
        EXPECT_THAT(LineOf(tree, sound), ContainsRegex(R"(\]( "[^"]*")?$)")) << sound;
    EXPECT_THAT(tree, Not(HasSubstr("UNTITLED")));

    // The untitled dialog is absent until this tap, so the earlier tree must not contain the mark,
    // and a new tree is taken for the check.
    Tap("untitledBtn");
    EXPECT_THAT(LineOf(Sight().Tree(), "UntitledDialog"), HasSubstr("UNTITLED"));
}

TEST_F(PilotTest, ARecordWaitsOnTheHostForADeviceThatIsSignedIn) {
    // The record names just two values; the checks below show that the rest is filled in around
    // them.
    options.record = Json::Parse(R"({"userAssetData": {"level": 7, "listCurrency": {"1": 2500}}})");
    Launch();
    const std::string& userId = Services::Get().signIn.UserId();
    const Json stored = Json::Parse(Host().Get("Users/" + userId)).value();

    EXPECT_EQ(stored["lastDeviceID"].AsString(), Device::Id());
    EXPECT_EQ(stored["userName"].AsString(), userId.substr(0, 8));
    EXPECT_EQ(stored["userAssetData"]["level"].AsInt(), 7);
    // The single entry 1 was merged into the full currency list: entry 0 has 10000, which the
    // record did not give, and 2500 stands in its place after it.
    EXPECT_THAT(Show(stored["userAssetData"]["listCurrency"]), ContainsRegex(R"(^\[10000,2500,)"));
    EXPECT_EQ(stored["clockData"]["firstTimeOfFirstDay"]["year"].AsInt(), 2026);
}

}  // namespace
}  // namespace wk::pilot
