/*
 * Decides which story step runs, from three entrances: the city's scene being set up, a chapter's
 * reward being taken and a main mission's go-to. The first asks TutorialDataManager for the step
 * not yet done, the second goes by the chapter alone, and the third looks in a small table. Steps
 * hand their tutorials to Play, which ties the city part to this controller's life, and use Then
 * to name the step that follows.
 */
#include "story/script/story_control.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "city/scene/main_menu_control.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"

namespace wk {

void StoryControl::OnBuild() { storyObjs = node().AddChild("StoryObjs").Add<StoryObjs>(); }

void StoryControl::OnCreate() {
    MainMenuControl::OnInitScene.Add(this, [this] { InitScene(); });
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int order) { OnGetMainMissionDone(order); });
}

namespace {

int CurrentChapter() { return MissionDataManager::Instance->mainData.currentMainMissionChapter; }

}  // namespace

// The rescue and the line-up come back too, once their triggers have passed: without them the gift store never gets
// its site, and the world map, the barrack and the automatic line-up stay shut.
void StoryControl::InitScene() {
    // One step at most starts per entry. When the chapter condition of the due step fails, nothing
    // starts, even if a later step could.
    const std::string_view step = TutorialDataManager::Instance->LastStoryNotDoneYet();
    if (step == TutorialData::buildMainBuilding)
        Start(IntroAndBuildMainBuilding());
    else if (step == TutorialData::buildBarrack)
        ClearZombieAndBuildBarrack();
    else if (step == TutorialData::buildFirstFactory)
        IntroBuildFirstGoldFactory();
    else if (step == TutorialData::upgradeFactory)
        IntroUpgradeFactoryGold();
    else if (step == TutorialData::buildSecondFactory)
        IntroBuildSecondGoldFactory();
    else if (step == TutorialData::introHeroRescue && CurrentChapter() >= 1)
        IntroduceRescue();
    else if (step == TutorialData::introBeauty)
        IntroBeautyDiscussion();
    else if (step == TutorialData::buildGiftStore)
        StartIntroGiftStore();
    else if (step == TutorialData::changeHeroTeam)
        OpenBarrack();
    else if (step == TutorialData::firstBattle)
        IntroBattle();
    else if (step == TutorialData::firstSteal)
        IntroStealSource();
    else if (step == TutorialData::upgradeStarHero && CurrentChapter() == 2)
        IntroOpenUpStarHero();
    else if (step == TutorialData::introAutoCollect)
        IntroAutoCollect();
    else if (step == TutorialData::introSSRTechCard && CurrentChapter() == 3)
        IntroUseSSRCard();
}

// No flag is asked: a chapter's reward is taken once.
void StoryControl::OnGetMainMissionDone(int order) {
    // The order counts from 0, and the current chapter is one further on when InitScene asks:
    // IntroOpenUpStarHero follows reward 1 here and needs chapter 2 there.
    switch (order) {
        case 0: return IntroduceRescue();
        case 1: return IntroOpenUpStarHero();
        case 2: return IntroUseSSRCard();
        default: return;
    }
}

bool StoryControl::StartFromGoTo(int order) {
    struct GoToStep {
        int chapter;
        int mission;
        std::string_view flag;
        void (StoryControl::*step)();
    };
    static constexpr std::array kGoToSteps{
        GoToStep{2, 1, TutorialData::buildTechBuilding, &StoryControl::BuildTechBuilding},
        GoToStep{4, 0, TutorialData::buildBenefitBuilding, &StoryControl::IntroBuildBenefit},
        GoToStep{4, 3, TutorialData::introGovernmentQues, &StoryControl::IntroGovernmentQues},
        GoToStep{5, 7, TutorialData::introPvP, &StoryControl::IntroPvP},
    };
    if (!Instance) return false;
    // In chapter 4, order 3 finds IntroGovernmentQues; in chapter 5 it finds nothing, and neither
    // does a step whose flag is already recorded.
    const auto due = std::ranges::find_if(kGoToSteps, [order](const GoToStep& goTo) {
        return goTo.chapter == CurrentChapter() && goTo.mission == order &&
               !TutorialDataManager::Instance->CheckTut(goTo.flag);
    });
    if (due == kGoToSteps.end()) return false;
    (Instance.Get()->*due->step)();
    return true;
}

void StoryControl::Play(Tutorial tutorial, Action onDone) {
    const auto isCrossing = [](const TutorialElement& element) {
        return std::holds_alternative<tut::CrossScene>(element.kind);
    };
    // Stands at the end when no element crosses, and then every action present is wrapped. In
    // IntroBattle it stands at index 3, so GetNextIntroBattle is left unwrapped for the world map.
    const auto crossing = std::ranges::find_if(tutorial.listElements, isCrossing);
    for (auto element = tutorial.listElements.begin(); element != crossing; ++element)
        if (element->onTutDone) element->onTutDone = WhileAlive(this, std::move(element->onTutDone));
    if (onDone && crossing == tutorial.listElements.end()) onDone = WhileAlive(this, std::move(onDone));
    // The move comes last, because crossing points into the tutorial's own list.
    TutorialManager::Instance->SetTut(std::move(tutorial), std::move(onDone));
}

Action StoryControl::Then(void (StoryControl::*step)()) {
    // Holds a bare this, which is enough while Play wraps the action in WhileAlive; from a
    // CrossScene on, it would outlive the controller.
    return [this, step] { (this->*step)(); };
}

Action StoryControl::Then(Task (StoryControl::*step)()) {
    return [this, step] { Start((this->*step)()); };
}

}  // namespace wk
