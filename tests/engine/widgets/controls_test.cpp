/*
 * Drives buttons, toggles, sliders and text fields with simulated touches, keys and typed text,
 * then checks their values, their events and what they draw. Make puts a control of 400 by 100 on
 * the canvas, so its edges lie 200 either side of the centre, and the touch positions in the tests
 * are chosen against those edges. Listeners count or log the calls, which shows both missing
 * reports and repeated ones.
 */
#include "engine/canvas/text.hpp"
#include "engine/input/touch_test.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/toggle.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class ControlsTest : public TouchTest {
protected:
    template <class T>
    T& Make(float y = 0) {
        return canvas.AddChild("control", at::Centre(0, y, 400, 100)).Add<T>();
    }
    // Text is fed to the input and picked up when the next frame runs, so the frame belongs to the
    // helper.
    void Type(std::string text) {
        Input::FeedText(std::move(text));
        RunFrames(1);
    }
};

TEST_F(ControlsTest, AButtonAnswersOnlyWhileInteractableAndAlwaysSwallowsTheTap) {
    int behind = 0;
    int clicks = 0;
    auto& backdrop = canvas.AddChild("backdrop", at::Fill()).Add<Button>();
    backdrop.onClick.AddUnowned([&] { ++behind; });
    auto& button = backdrop.node().AddChild("button", at::Centre(0, 0, 400, 100)).Add<Button>();
    button.onClick.AddUnowned([&] { ++clicks; });
    button.SetTouchMargin(30);
    // The button ends at 200 and its margin of 30 carries the touch area to 230, so 220 still
    // counts.
    Tap({220, 0});
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({});
    EXPECT_FALSE(Input::IsPressable(button.node()));
    button.SetInteractable(true);
    // The button's own flag is on again here, so it is the group alone that blocks this tap.
    button.node().Add<CanvasGroup>().interactable = false;
    Tap({});
    EXPECT_EQ(clicks, 1);
    // A blocked button still takes the touch; otherwise the backdrop, its parent, would have
    // counted these taps.
    EXPECT_EQ(behind, 0);
}

TEST_F(ControlsTest, TheSquashLeavesScaleAloneAndCostsNoTapAtTheEdge) {
    auto& button = Make<Button>();
    int clicks = 0;
    button.onClick.AddUnowned([&] { ++clicks; });
    const float width = button.node().WorldRect().Size().x;
    // 198 is 2 inside the edge. Once the button is squashed its drawn edge lies nearer the centre
    // than the finger, yet the release must still click.
    Down({198, 0});
    button.node().SetScale(2);
    RunSeconds(1);
    // The squash multiplies the node's own scale, so a scale set during the press is neither lost
    // nor overwritten on release.
    EXPECT_NEAR(button.node().WorldRect().Size().x, width * 2 * button.pressedScale, 0.01f);
    button.node().SetScale(1);
    Up({198, 0});
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.node().WorldRect().Size().x, width);

    // The button is switched off in the middle of its own click, when no later frame of its own
    // could undo the squash; the width must be back at once.
    button.onClick.AddUnowned([&] { button.SetActive(false); });
    Tap({});
    EXPECT_EQ(button.node().WorldRect().Size().x, width);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    auto& group = canvas.Add<ToggleGroup>();
    std::vector<std::string> log;
    Toggle* toggles[] = {&Make<Toggle>(0), &Make<Toggle>(200)};
    for (int i = 0; i < 2; ++i) {
        toggles[i]->SetGroup(&group);
        toggles[i]->onMark = toggles[i]->node().AddChild("tick");
        toggles[i]->onValueChanged.AddUnowned([&, i](bool isOn) { log.push_back(fmt::format("{} {}", i, isOn)); });
    }
    toggles[0]->SetOn(true);
    toggles[0]->SetOn(true);
    // The first tap turns toggle 0 off before toggle 1 reports itself on. The second would leave
    // the group with none on, so it changes nothing and logs nothing.
    Tap({0, 200});
    Tap({0, 200});
    EXPECT_THAT(log, ElementsAre("0 true", "0 false", "1 true"));
    EXPECT_FALSE(toggles[0]->onMark->IsActive());
    EXPECT_TRUE(toggles[1]->onMark->IsActive());
}

TEST_F(ControlsTest, ASliderReportsEachNewValueOnce) {
    auto& slider = Make<Slider>();
    slider.fill = slider.node().AddChild("fill", at::Fill());
    slider.handle = slider.node().AddChild("handle", at::Centre(0, 0, 60, 60));
    slider.wholeNumbers = true;
    slider.SetRange(1, 5);
    std::vector<float> values;
    slider.onValueChanged.AddUnowned([&](float value) { values.push_back(value); });
    // 110 lies 310 along a track of 400, or 0.775, which gives 1 + 0.775 * 4 = 4.1 and rounds to
    // 4. Fill and handle follow the rounded value: 0.75 of 400 is 300, and -200 + 300 is 100.
    Tap({110, 0});
    EXPECT_EQ(slider.fill->Size().x, 300);
    EXPECT_EQ(slider.handle->LocalPosition().x, 100);
    Drag({100, 0}, {600, 300});
    // 99 is clamped to 5, the value already held, so there is no report. The narrower range then
    // pulls it to 2, and the range whose end lies below its start pulls it to 1, with a normalized
    // value of 0 instead of a division by its width.
    slider.SetValue(99);
    slider.SetRange(1, 2);
    slider.SetRange(1, 0);
    EXPECT_THAT(values, ElementsAre(4, 5, 2, 1));
    EXPECT_EQ(slider.Normalized(), 0);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = Make<TextField>();
    field.label = field.node().AddChild("label").Add<Text>();
    field.placeholder = field.node().AddChild("placeholder");
    field.characterLimit = 4;
    Type("ignored");
    Tap({});
    // The line break and the invalid byte are dropped, and the limit counts characters, not bytes:
    // Ж, ệ, ! and a fill it, so b is left out.
    Type("Жệ\n\xFF!ab");
    EXPECT_EQ(field.Value(), "Жệ!a");
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);
    // The caret stands after Ж, with three characters left, so one of the two fits.
    Type("ğğ");
    EXPECT_EQ(field.Value(), "Жğ!a");
    EXPECT_FALSE(field.placeholder->IsActive());

    field.characterLimit = 0;
    field.SetValue("<color=red>x");
    EXPECT_EQ(field.label->PlainText(), "<color=red>x");
    field.isPassword = true;
    field.SetValue("Жx");
    EXPECT_EQ(field.label->PlainText(), "••");
}

TEST_F(ControlsTest, ALongValueShowsThePartAroundTheCaret) {
    auto& field = Make<TextField>();
    field.label = field.node().AddChild("label", at::Fill(100, 0, 100, 0)).Add<Text>();
    field.caret = field.node().AddChild("caret");
    Tap({});
    Type("the quick brown fox jumps over");
    EXPECT_THAT(field.label->PlainText(), testing::EndsWith("over"));
    EXPECT_LE(field.label->PreferredWidth(), 200);
    EXPECT_GT(field.caret->LocalPosition().x, 50);
    // More presses than the 30 characters typed, so the extra ones at the start must do nothing.
    // The label is 400 less 100 on each side, which puts its left edge, and the caret, at -100.
    for (int i = 0; i < 40; ++i) Press(Key::Left);
    EXPECT_THAT(field.label->PlainText(), testing::StartsWith("the q"));
    EXPECT_NEAR(field.caret->LocalPosition().x, -100, 5);
}

TEST_F(ControlsTest, AFieldKeepsTheKeysUntilItLosesTheFocus) {
    auto& field = Make<TextField>();
    int submits = 0;
    int backs = 0;
    field.onSubmit.AddUnowned([&](const std::string&) { ++submits; });
    Input::OnBack().AddUnowned([&] { ++backs; });
    // Switching the field off comes last, because the tap that opens each round could not focus it
    // afterwards.
    const Action endings[] = {[&] { Press(Key::Enter); }, [&] { Press(Key::Back); }, [&] { Tap({0, 500}); },
                              [&] { field.SetActive(false); }};
    for (const Action& end : endings) {
        Tap({});
        Press(Key::R);
        EXPECT_FALSE(Input::IsKeyDown(Key::R));
        end();
        EXPECT_FALSE(Input::HasTextFocus());
    }
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(backs, 0);
}

}  // namespace
}  // namespace wk
