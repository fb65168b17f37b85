#include "story/tutorial/tutorial_manager.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/header/level_up_scene.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "story/tutorial/focus_overlay.hpp"
#include "story/tutorial/speech_panel.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/kit/basics.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

tut::NpcName tut::Assistant() { return {true, UserAssetManager::Instance->data.assistantBeautyId}; }

void TutorialManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "Tutorial", Layer::Tutorial);
    blockInputPanel = canvas.AddChild("blockInputPanel", at::Fill());
    blockInputPanel->Add<Graphic>().raycastTarget = true;
    blockInputPanel->SetActive(false);
    speech = canvas.AddChild("speech", at::Fill()).Add<SpeechPanel>();
    focusOverlay = canvas.AddChild("focus", at::Fill()).Add<FocusOverlay>();
}

void TutorialManager::OnCreate() {
    BackKey::Add(this, BackKey::Rank::Overlay, [] { return isRunningTut; });
    GameController::OnResetLocalGame.Add(this, [this] { DropTutorial(); });
    // There is nothing left to press. The story takes the step up again at the next entry into the city.
    focusOverlay->OnTargetLost.Add(this, [this] { DropTutorial(); });
}

void TutorialManager::SetTut(Tutorial tut, Action onDone) {
    if (isRunningTut) {
        return DebugManager::LogError("<color=red>Cannot run tut:</color> " + tut.tutName +
                                      " , Running tut: " + currentTutData.tutName);
    }
    DebugManager::Log("<color=green>Play tut:</color> " + tut.tutName);
    isRunningTut = true;
    currentTutOrder = 0;
    currentTutData = std::move(tut);
    onDoneTut = std::move(onDone);
    blockInputPanel->SetActive(true);
    PlayOn();
}

void TutorialManager::PlayContinueTut(std::vector<TutorialElement> tutorialElements) {
    if (!isRunningTut || !IsPaused()) return;
    DebugManager::Log("<color=green>Continue tut:</color> " + currentTutData.tutName);
    std::ranges::move(tutorialElements, std::back_inserter(currentTutData.listElements));
    PlayOn();
}

void TutorialManager::PlayOn() {
    if (IsPaused()) return DebugManager::Log("<color=green>Pause tut:</color> " + currentTutData.tutName);
    std::visit([this](auto kind) { Play(kind); }, currentTutData.listElements[currentTutOrder].kind);
}

void TutorialManager::Play(const tut::NPC& npc) { Start(SpeakIE(npc)); }

// A level-up lies over the speech, so its words and voice wait until the player has seen it off.
Task TutorialManager::SpeakIE(tut::NPC npc) {
    const bool followsSpeech =
        currentTutOrder > 0 && std::holds_alternative<tut::NPC>(currentTutData.listElements[currentTutOrder - 1].kind);
    co_await Until([] { return !LevelUpScene::Instance || !LevelUpScene::Instance->IsShowing(); });
    speech->Show(std::move(npc), followsSpeech, [this] { FinishElement(); });
}

void TutorialManager::Play(const tut::FocusBtnAction& focus) {
    if (!focus.focusingBtn) return DropTutorial();
    Focus(focus.focusingBtn->node(), focus.fingerSide, [button = focus.focusingBtn] { button->onClick(); });
}

void TutorialManager::Play(const tut::FocusClick2dAction& focus) {
    if (!focus.focusingClick) return DropTutorial();
    Focus(focus.focusingClick->node(), focus.fingerSide, [item = focus.focusingClick] { item->OnClick(); });
}

namespace {

// A marker, a profile's button or a list's card answers only once its pack or its answer has come; a press before
// that would do nothing, and the step would go on without it.
bool IsReady(const Node& target) {
    if (!target.IsActiveInHierarchy()) return false;
    if (const auto* button = target.Get<Button>()) return button->AnswersPress();
    if (const auto* item = target.Get<Click2dItem>()) return item->interactable;
    return true;
}

}  // namespace

void TutorialManager::Focus(Node& target, tut::Side fingerSide, Action press) {
    isFocusingTut = true;
    focusOverlay->Show(target, fingerSide, [this, target = Ref<Node>(target), press = std::move(press)] {
        if (!IsReady(*target)) return focusOverlay->CallAttention();
        press();
        focusOverlay->Hide();
        isFocusingTut = false;
        if (isRunningTut) FinishElement();  // the press may have signed the player out
    });
}

void TutorialManager::Play(tut::Wait wait) {
    Start(Master::WaitAndDoIE(ToFloat(wait.timeDelay), [this] { FinishElement(); }));
}

void TutorialManager::Play(tut::CrossScene) { Start(CrossSceneIE()); }

Task TutorialManager::CrossSceneIE() {
    co_await NextFrame();  // lets the element before run its action first
    co_await Until([] { return !LoadSceneManager::isLoading; });
    FinishElement();
}

void TutorialManager::FinishElement() {
    const Action onTutDone = std::move(currentTutData.listElements[currentTutOrder].onTutDone);
    Action onEnd;
    if (++currentTutOrder < currentTutData.stepNumb) {
        PlayOn();
    } else {
        onEnd = std::exchange(onDoneTut, {});
        EndAllTutorial();
    }
    Call(onTutDone);
    Call(onEnd);
}

void TutorialManager::EndAllTutorial() {
    isRunningTut = false;
    blockInputPanel->SetActive(false);
    DebugManager::Log("<color=green>End tut:</color> " + currentTutData.tutName);
}

void TutorialManager::DropTutorial() {
    if (!isRunningTut) return;
    StopAllTasks();
    speech->Hide();
    focusOverlay->Hide();
    isFocusingTut = false;
    onDoneTut = {};
    EndAllTutorial();
}

void TutorialManager::PlayIntro(const std::string& flag, tut::Line line) {
    if (TutorialDataManager::Instance->CheckTut(flag)) return;
    SetTut({flag, {{tut::NPC{tut::Assistant(), tut::Side::Left, {std::move(line)}}}}},
           [flag] { TutorialDataManager::Instance->AddDoneTut(flag); });
}

void TutorialManager::MainBuildingTut() {
    PlayIntro(TutorialData::introMainBuilding, {"main building tut", "Tut_MainBuilding"});
}

void TutorialManager::SlotmachineTut() {
    PlayIntro(TutorialData::introSlotMachine, {"slot machine tut", "Tut_Slotmachine"});
}

void TutorialManager::GarageTut() { PlayIntro(TutorialData::introGarage, {"garage tut", "Tut_Garage"}); }

void TutorialManager::HouseTut() { PlayIntro(TutorialData::introHouse, {"house tut", "Tut_House"}); }

void TutorialManager::TurbineTut() { PlayIntro(TutorialData::introTurbine, {"turbine tut", "Tut_Turbine"}); }

void TutorialManager::HospitalTut() { PlayIntro(TutorialData::introHospital, {"hospital tut", "Tut_Hospital"}); }

void TutorialManager::BarrierTut() { PlayIntro(TutorialData::introBarrier, {"barrier tut", "Tut_Barrier"}); }

}  // namespace wk
