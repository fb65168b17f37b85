/*
 * Runs tutorial steps in a booted game and follows them through pauses, taps, scene changes and
 * resets. A step is given to SetTut as a list of elements with optional actions, and
 * PlayContinueTut hands more elements to a step that has paused. Actions append to notes, so the
 * order of its entries is the order in which the manager ran them. Whether a step is running or
 * focusing is read from static members of TutorialManager.
 */
#include "story/tutorial/tutorial_manager.hpp"

#include "city/overlay/bot_main_menu_control.hpp"
#include "engine/canvas/text.hpp"
#include "engine/platform/files.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/audio_player.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/game_test.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk {
namespace {

using story::Say;
using testing::ElementsAre;
using enum tut::Side;

class TutorialTest : public GameTest {
protected:
    void SetUp() override { Boot(ReadFile(WALLKEEP_TESTS_FOLDER "/records/after_opening.json").value()); }

    static TutorialManager& Tutorials() { return *TutorialManager::Instance; }
    // Reads the button at the moment of the call, so after a scene change it has to be called
    // again in the new scene.
    static TutorialElement PressMissions() { return {tut::FocusBtnAction{BotMainMenuControl::Instance->missionBtn}}; }
    static bool IsHeard(std::string_view voice) {
        return std::ranges::count(AudioPlayer::Instance->listCurrentSound, voice, &AudioSource::Name) > 0;
    }
    Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(TutorialTest, PausesForMoreElementsAndRunsEachActionAfterTheNextElementHasStarted) {
    const auto goOn = [this] {
        notes.push_back("paused");
        TutorialElement press = PressMissions();
        press.onTutDone = Note("pressed");
        // Runs as the action of the one-second wait, yet expects the press after it to hold the
        // focus already.
        const auto look = [this] { notes.push_back(TutorialManager::isFocusingTut ? "focusing" : "too early"); };
        Tutorials().PlayContinueTut({{tut::Wait{1}, look}, press});
    };
    // The 3 matches the wait given here plus the two elements that goOn adds, and "done" is noted
    // only after the last of them.
    Tutorials().SetTut({"a", {{tut::Wait{1}, goOn}}, 3}, Note("done"));
    // Comes while the first step runs, so neither of its notes may turn up.
    Tutorials().SetTut({"refused", {{tut::Wait{1}, Note("refused")}}}, Note("refused"));
    RunSeconds(5);
    EXPECT_TRUE(TutorialManager::IsRunningTut("a"));

    ASSERT_TRUE(Play("tap tutorialBtn\nuntil MissionDialog 1"));
    EXPECT_THAT(notes, ElementsAre("paused", "focusing", "pressed", "done"));
    EXPECT_FALSE(TutorialManager::isRunningTut || TutorialManager::isFocusingTut);
}

TEST_F(TutorialTest, OnlyTheTargetAnswers) {
    ASSERT_TRUE(Play("tap missionBtn\nwait 1"));
    Tutorials().SetTut({"a", {{tut::FocusBtnAction{InformationControl::Instance->settingBtn}}}});
    // Either would close the dialog.
    EXPECT_TRUE(Play("back\ntap 20 1100\nsee x3FocusAnimImage\nwait 1\nnot-see x3FocusAnimImage\nsee MissionDialog"));
    EXPECT_TRUE(Play("tap tutorialBtn\nuntil SettingDialog 1"));
}

TEST_F(TutorialTest, ATapCutsALineAndItsVoiceShort) {
    Tutorials().SetTut({"a", {{Say(tut::kBeast, Left, {"d0_0", "d0_1", "d2_0"})}}}, Note("done"));
    EXPECT_FALSE(Sees("\"Beast\""));
    RunSeconds(0.3);
    EXPECT_TRUE(Sees("\"Beast\""));
    const Text& text = *Tutorials().node().Find("contentText")->Get<Text>();
    // About 8 characters in 0.3 seconds, with room for 6 to 10.
    EXPECT_NEAR(text.visibleCharacters, 8, 2);
    EXPECT_TRUE(IsHeard("D0_0"));

    // The other two lines have late voices, and the first of them never gets its turn.
    ASSERT_TRUE(Play("tap nextLineBtn\nwait 0.5\ntap nextLineBtn\nwait 0.7"));
    EXPECT_FALSE(IsHeard("D0_0") || IsHeard("D0_1") || IsHeard("D2_0"));
    RunSeconds(0.5);
    EXPECT_TRUE(IsHeard("D2_0"));
    ASSERT_TRUE(Tap("nextLineBtn"));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TutorialTest, GoesOnInTheNextScene) {
    Tutorials().SetTut({"a", {{tut::CrossScene{}, [] { Tutorials().PlayContinueTut({PressMissions()}); }}}, 2});
    LoadSceneManager::LoadScene(SceneName::MainMenu, true);
    EXPECT_TRUE(Play("until tutorialBtn\ntap tutorialBtn\nuntil MissionDialog 1"));
}

TEST_F(TutorialTest, IsDroppedWithItsGameOrItsTarget) {
    const auto expectFreePlay = [this] {
        // Five seconds outlast the waits used here, so an action that survived the drop would have
        // left a note.
        RunSeconds(5);
        EXPECT_FALSE(TutorialManager::isRunningTut || TutorialManager::isFocusingTut);
        EXPECT_THAT(notes, testing::IsEmpty());
        EXPECT_TRUE(Play("tap settingBtn\nwait 1\nback\nwait 1\nnot-see SettingDialog"));
    };
    Tutorials().SetTut({"a", {PressMissions()}}, Note("done"));
    LoadSceneManager::LoadScene(SceneName::MainMenu, true);
    expectFreePlay();

    for (TutorialElement element :
         {TutorialElement{tut::Wait{2}}, {Say(tut::kJacob, Left, {"d0_0"})}, PressMissions()}) {
        Tutorials().SetTut({"a", {element}}, Note("done"));
        RunSeconds(1);
        GameController::OnResetLocalGame();
        expectFreePlay();
    }
}

TEST_F(TutorialTest, AnIntroShowsUntilItHasBeenHeard) {
    Tutorials().SetTut({"a", {{tut::Wait{1}}}});
    // Called while another step runs, it is turned away, not queued: nothing shows after that
    // step's one second is over.
    Tutorials().HouseTut();
    RunSeconds(2);
    EXPECT_FALSE(Sees("nextLineBtn"));

    const auto heard = [] { return TutorialDataManager::Instance->data.listDoneTut.size(); };
    for (const auto intro : {&TutorialManager::MainBuildingTut, &TutorialManager::SlotmachineTut,
                             &TutorialManager::GarageTut, &TutorialManager::HouseTut, &TutorialManager::TurbineTut,
                             &TutorialManager::HospitalTut, &TutorialManager::BarrierTut}) {
        const auto before = heard();
        (Tutorials().*intro)();
        ASSERT_TRUE(Play("until \"Elowyn\" 1\ntap nextLineBtn"));
        EXPECT_EQ(heard(), before + 1);
        (Tutorials().*intro)();
        EXPECT_FALSE(TutorialManager::isRunningTut);
    }
}

}  // namespace
}  // namespace wk
