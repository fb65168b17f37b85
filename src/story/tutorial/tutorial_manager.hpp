// Plays one tutorial at a time over the running game, across changes of scene.
#pragma once

#include <string_view>

#include "engine/core/node.hpp"
#include "story/tutorial/tutorial.hpp"

namespace wk {

class FocusOverlay;
class SpeechPanel;

class TutorialManager : public Singleton<TutorialManager> {
public:
    // Pop-ups and finger hints hold back while these are set.
    static inline bool isRunningTut = false;
    static inline bool isFocusingTut = false;  // only the highlighted target can be pressed

    static bool IsRunningTut() { return isRunningTut; }
    static bool IsRunningTut(std::string_view tutName) {
        return isRunningTut && Instance->currentTutData.tutName == tutName;
    }

    // Refused, `onDone` and all, while another one runs.
    void SetTut(Tutorial tut, Action onDone = {});
    // Gives a paused tutorial more of its elements.
    void PlayContinueTut(std::vector<TutorialElement> tutorialElements);
    // Ends the running tutorial without its completion action, so that its flag stays unrecorded.
    void DropTutorial();

    // The assistant's one line about a feature. Call it at every opening: it shows until it has been heard.
    void MainBuildingTut();
    void SlotmachineTut();
    void GarageTut();
    void HouseTut();
    void TurbineTut();
    void HospitalTut();
    void BarrierTut();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override { isRunningTut = isFocusingTut = false; }

    void PlayIntro(const std::string& flag, tut::Line line);
    bool IsPaused() const { return currentTutOrder >= std::ssize(currentTutData.listElements); }
    void PlayOn();
    void Play(const tut::NPC& npc);
    Task SpeakIE(tut::NPC npc);
    void Play(const tut::FocusBtnAction& focus);
    void Play(const tut::FocusClick2dAction& focus);
    void Play(tut::Wait wait);
    void Play(tut::CrossScene);
    void Focus(Node& target, tut::Side fingerSide, Action press);
    Task CrossSceneIE();
    void FinishElement();
    void EndAllTutorial();

    Ref<Node> blockInputPanel;
    Ref<SpeechPanel> speech;
    Ref<FocusOverlay> focusOverlay;

    Tutorial currentTutData;
    int currentTutOrder = 0;
    Action onDoneTut;
};

}  // namespace wk
