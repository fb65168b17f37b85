// Leads a new player through the game: at each entry into the city it starts the step of the story that is due.
#pragma once

#include <array>

#include "story/props/story_objs.hpp"
#include "story/tutorial/tutorial.hpp"

namespace wk {

// Nothing of a step is saved but its flag, so one that is cut short starts again from its beginning.
//
// The controller dies with the city, but a step may go on in the scene that one of its presses loads. Whatever runs
// after a `CrossScene` element (that element's `onTutDone`, the elements it adds and the tutorial's end) is a static
// function: it finds its targets in the new scene's singletons and holds nothing of the city's.
class StoryControl : public Singleton<StoryControl> {
public:
    // The companions who may be the assistant, in the order offered.
    static constexpr std::array listBeauty{4, 16, 22, 25, 28, 31};

    Ref<StoryObjs> storyObjs;

    // A main mission's go-to that takes the player into the story instead, while its step is due. False when none is.
    static bool StartFromGoTo(int order);

private:
    void OnBuild() override;
    void OnCreate() override;
    void InitScene();
    // After the player has taken the reward of a main-mission chapter.
    void OnGetMainMissionDone(int order);

    // The tutorial outlives the city, so the actions of a step's city part are dropped when the city has gone; those
    // from its first `CrossScene` on, and the end of a step that has one, are kept.
    void Play(Tutorial tutorial, Action onDone = {});
    Action Then(void (StoryControl::*step)());
    Action Then(Task (StoryControl::*step)());

    // The opening, in order.
    Task IntroAndBuildMainBuilding();
    void OpeningDiscussion();
    Task ShowStrandedIE();
    Task RescueIE();
    void SetupChoiceBeauty();
    void ShowToChoiceAssistant();
    void SetupBuildMainBuilding();
    void ClearZombieAndBuildBarrack();
    Task ClearZombiesIE();
    void BuildBarrierAndBarrack();
    void IntroBuildFirstGoldFactory();
    void IntroUpgradeFactoryGold();
    Task GetNextIntroUpgradeFactory();
    void FinishUpgradeFactory();
    void IntroBuildSecondGoldFactory();
    void IntroQuickMainMission();

    // From the rescue to the first theft.
    void IntroduceRescue();
    void StartMiniHeliRun();
    void IntroBeautyDiscussion();
    static void GetNextIntroBeauty();
    void StartIntroGiftStore();
    void OpenBarrack();
    void IntroChangeTeam();
    void FinishChangeTeam();
    void IntroBattle();
    static void GetNextIntroBattle();
    static void GetNextIntroBattle2();
    void IntroStealSource();
    static void GetNextIntroStealSource();
    static void GetNextIntroStealSource2();

    // From the tank fusion to the hunt contest.
    void IntroOpenUpStarHero();
    void IntroUpStarHero();
    void BuildTechBuilding();
    void OpenTechFeatures();
    void IntroAutoCollect();
    void IntroUseSSRCard();
    void GetNextIntroSSRCard();
    void IntroBuildBenefit();
    Task SettleSecondLandIE();
    void OpenBenefitFeatures();
    void IntroGovernmentQues();
    void IntroPvP();

    Task ShootIE(Ref<ZombieEnvStoryGroup> group);

    int currentBeautyChoice = 0;
};

}  // namespace wk
