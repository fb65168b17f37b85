/*
 * Opens, covers and closes dialogs on the stack and compares the order of their callbacks. The
 * fixture notes each callback in a log, with "first" and "none" marking the start and the end of a
 * run of open dialogs. Settled lets the animations pass and empties the log, so each expectation
 * covers only what happened since the last one. The later cases reuse one small dialog for
 * different messages and look for traces of its earlier use.
 */
#include "engine/input/input.hpp"
#include "events/spins/spin_messages.hpp"
#include "foundation/text/language_manager.hpp"
#include "missions/government/government_messages.hpp"
#include "remote/login/login_messages.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/dialog/select_quantity_dialog.hpp"
#include "worldmap/signals/signal_messages.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
        Dialog::OnTheFirstDialogOpen.Add(&owner, Note("first"));
        Dialog::OnAllDialogsClose.Add(&owner, Note("none"));
    }

    Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    std::vector<std::string> Settled() {
        RunSeconds(0.2);
        return std::exchange(log, {});
    }
    void OpenA() { Dialog::Instance->OpenSelectQuantity(20, Note("set A"), Note("closed A")); }
    void OpenB() { Dialog::Instance->OpenNormalSmallDialog(Note("set B"), Note("closed B")); }
    static void Close(Action after = {}) { Dialog::Instance->OnClickCloseDialog(std::move(after)); }

    Object owner;
    std::vector<std::string> log;
};

// Closing updates the stack at once, but its callbacks come later. The dialog underneath is set up
// again before the closed one reports. When the last dialog closes, "none" comes before its own
// callbacks, so what they open starts a new run with "first".
TEST_F(DialogTest, CallbacksRunInOrderEvenWhileTheGameIsStopped) {
    Time::SetScale(0);
    OpenA();
    OpenB();
    EXPECT_THAT(Settled(), ElementsAre("first", "set A", "set B"));
    Close(Note("after B"));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(Dialog::CheckOpeningDialog(*Dialog::NormalSmallDialogI));
    EXPECT_TRUE(Dialog::CheckOpeningDialog(*Dialog::SelectQuantityDialogI));
    EXPECT_THAT(Settled(), ElementsAre("set A", "closed B", "after B"));
    Close([this] { OpenB(); });
    EXPECT_THAT(Settled(), ElementsAre("none", "closed A", "first", "set B"));
}

TEST_F(DialogTest, QuickClosingsEndTheRunOnceAndAnEmptyStackIgnoresThem) {
    OpenA();
    OpenB();
    Settled();
    Close();
    Close();
    // Two dialogs are open, so this third closing finds the stack empty and its callback is
    // dropped. "set A" is missing from the log too, because A was closed before it could surface.
    Close(Note("never"));
    EXPECT_THAT(Settled(), ElementsAre("none", "closed B", "closed A"));
}

TEST_F(DialogTest, AKindReopenedWhileItClosesStaysOnScreenAndWorks) {
    OpenB();
    Settled();
    Close();
    OpenB();
    // No "none" appears, since the reopened dialog keeps the run going, while the callback of the
    // first opening still reports. The scale below shows that the old closing animation has not
    // shrunk the panel.
    EXPECT_THAT(Settled(), ElementsAre("set B", "set B", "closed B"));
    EXPECT_EQ(Dialog::NormalSmallDialogI->panel->scale, (Vec2{1, 1}));
    Tap("NormalSmallDialog/closeBtn");
    EXPECT_THAT(Settled(), ElementsAre("none", "closed B"));
}

TEST_F(DialogTest, ClosingAllGoesFromTheTopAndKeepsWhatACallbackOpens) {
    OpenA();
    OpenB();
    Settled();
    Dialog::Instance->CloseAllCurrentDialogs();
    // Here "none" comes last, after the callbacks, unlike in a single closing.
    EXPECT_THAT(Settled(), ElementsAre("closed B", "closed A", "none"));

    Dialog::Instance->OpenSelectQuantity(20, {}, [this] { OpenB(); });
    Settled();
    Dialog::Instance->CloseAllCurrentDialogs();
    // The closing callback opens B once its own dialog is off the stack, so B starts a new run,
    // and "none" is held back until B closes too.
    EXPECT_THAT(Settled(), ElementsAre("first", "set B"));
    EXPECT_FALSE(Sees("SelectQuantityDialog"));
    Play("back");
    EXPECT_THAT(Settled(), ElementsAre("none", "closed B"));
    // With nothing open, this still reports "none".
    Dialog::Instance->CloseAllCurrentDialogs();
    EXPECT_THAT(Settled(), ElementsAre("none"));
}

TEST_F(DialogTest, ASecondTapAtAnyMomentOfTheClosingDoesNothing) {
    OpenA();
    for (int delay = 1; delay <= 5; ++delay) {
        const auto& button = Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain];
        Dialog::Instance->OpenNormalSmallDialog([] { SetupMaintain(*Dialog::NormalSmallDialogI); });
        // Set replaces the listeners of the previous round and Add appends to them, so each round
        // should log exactly one "claim".
        button->onClick.Set(&owner, [] { Close(); });
        button->onClick.Add(&owner, Note("claim"));
        Settled();
        const Vec2 point = Screen::FromWorld(button->node().WorldPosition()) - Vec2{0, 50};
        for (int tap = 0; tap < 2; ++tap) {
            // Fed straight to the input, so that the second tap follows exactly `delay` frames
            // after the first. It must neither claim again nor fall through and close A, which
            // stays open underneath in every round.
            Input::FeedTouch({0, TouchPhase::Began, point});
            Input::FeedTouch({0, TouchPhase::Ended, point});
            RunFrames(delay);
        }
        EXPECT_THAT(Settled(), ElementsAre("claim", "set A")) << delay << " frames apart";
    }
}

TEST_F(DialogTest, ASwitchedOffBlurSwallowsTouchesUntilTheNextOpening) {
    OpenA();
    Dialog::Instance->InteractBlurBg(false);
    Settled();
    // The blur is still the target of the tap, so the touch does not reach what lies behind,
    // though it closes nothing. Opening B switches it on again, and the same tap then closes B.
    EXPECT_EQ(Input::TapTargetAt({621, 100})->Name(), "blurBg");
    Play("tap 621 100");
    EXPECT_THAT(Settled(), IsEmpty());
    OpenB();
    Play("tap 621 100");
    EXPECT_THAT(Settled(), ElementsAre("set B", "set A", "closed B"));
}

TEST_F(DialogTest, TheSmallDialogForgetsItsLastUseAndComesBackInItsOwnMode) {
    NormalSmallDialog& small = *Dialog::NormalSmallDialogI;
    Dialog::Instance->OpenNormalSmallDialog([&] { SetupToSpinCard(small, 50); });
    small.btn[NormalSmallDialog::kMain]->SetInteractable(false);
    // The same dialog object is now on the stack twice. Closing the upper use must bring back the
    // text and the main button of the lower one, and the button must be usable although it was
    // switched off before.
    Dialog::Instance->OpenNormalSmallDialog([&] { SetupGovernmentDes(small, 0); });
    Settled();
    EXPECT_FALSE(Sees("mainBtn"));
    Close();
    Settled();
    EXPECT_TRUE(Sees("\"Spend 50 diamonds on a spin?\""));
    EXPECT_TRUE(Tap("mainBtn"));
    EXPECT_TRUE(small.btn[NormalSmallDialog::kMain]->IsInteractable());
}

// An offer bound its buttons to a purchase; a notice that follows it binds none.
TEST_F(DialogTest, AButtonTheNextUseLeavesUnboundOnlyCloses) {
    NormalSmallDialog& small = *Dialog::NormalSmallDialogI;
    Dialog::Instance->OpenNormalSmallDialog([&] {
        SetupToSpinCard(small, 50);
        // Binds every button, so a listener that outlived this use would show up as "paid" in the
        // last expectation.
        for (const auto& button : small.btn) button->onClick.Set(&owner, Note("paid"));
    });
    Settled();
    Close();
    Settled();
    Dialog::Instance->OpenNormalSmallDialog([&] { SetupRadarInfo(small); });
    Settled();
    ASSERT_TRUE(Tap("mainBtn"));
    EXPECT_THAT(Settled(), ElementsAre("none"));
}

TEST_F(DialogTest, TheCardButtonShowsAPriceOnlyWhenItHasOne) {
    NormalSmallDialog& small = *Dialog::NormalSmallDialogI;
    const auto show = [&](std::optional<std::string> price) {
        // The price is captured by value, because the set-up may run after `show` has returned.
        Dialog::Instance->OpenNormalSmallDialog([&small, price] {
            small.Show({.picture = SmallMessage::kCards,
                        .title = {"UI", "information"},
                        .message = {"UI", "sticker des"},
                        .card = {{"sell", price}}});
        });
        Settled();
    };
    show("+3");
    EXPECT_TRUE(Sees("\"+3\""));
    EXPECT_FALSE(Sees("mainBtn"));
    Close();
    show(std::nullopt);
    EXPECT_TRUE(Sees("cardBtn"));
    EXPECT_FALSE(Sees("\"+3\""));
}

// Up to a maximum of 1000 the slider counts single units, with at least 1 unless the maximum is 0.
// Above that a step is a thousandth, rounded down: 999 steps of 1001 give 999.999, so 999, and
// step 1 of 5000 gives 5. The last case holds groups of three digits, lowest first: 7,999,999,999
// × 13 / 1000 gives 103,999,999, more digits than a float can hold.
TEST_F(DialogTest, QuantitiesAreExact) {
    const struct {
        Number max;
        float step;
        Number amount;
    } cases[] = {
        {22, 13, 13},       {41, 1, 1},
        {41, 13, 13},       {41, 0, 1},
        {0, 1, 0},          {1000, 999, 999},
        {1001, 999, 999},   {5000, 1, 5},
        {1001, 1000, 1001}, {Number(std::array{999, 999, 999, 7}), 13, Number(std::array{999, 999, 103})},
    };
    SelectQuantityDialog& dialog = *Dialog::SelectQuantityDialogI;
    for (const auto& [max, step, amount] : cases) {
        dialog.SetupDialog(max);
        dialog.slider->SetValue(step);
        EXPECT_EQ(dialog.currentValue, amount) << step << " of " << max.DisplayNumber();
    }
}

class SmallDialogWords : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(SmallDialogWords, EveryModeHasItsWordsAndTheyFit) {
    options.galleryPage = "dialogs";
    Launch();
    LanguageManager::Instance->LoadLanguage(GetParam());
    Play("wait 1\ntap modesBtn");
    // Without this check a button that opens nothing would skip the loop and let the test pass
    // unchecked.
    ASSERT_TRUE(Dialog::Instance->isOpenDialog);
    // Each "back" uncovers the next mode, which is set up again as it surfaces, until the stack is
    // empty. Texts that are not running are left out of the measuring.
    while (Dialog::Instance->isOpenDialog) {
        RunFrames(2);
        for (const Text* text : Dialog::NormalSmallDialogI->panel->GetAllInChildren<Text>())
            if (text->IsRunning()) EXPECT_FALSE(text->Overflows()) << text->GetText();
        Play("back\nwait 0.15");
    }
}

INSTANTIATE_TEST_SUITE_P(, SmallDialogWords, testing::Values("English", "German", "Russian", "Turkish", "Vietnamese"));

}  // namespace
}  // namespace wk
