// Leads a new player through the game: at each entry into the city it starts the step of the story that is due.
#pragma once

#include <array>

#include "story/props/story_objs.hpp"
#include "story/tutorial/tutorial.hpp"

namespace wk {

// Nothing of a step is saved but its flag, so one that is cut short starts again from its beginning.
class StoryControl : public Singleton<StoryControl> {
public:
    // The companions who may be the assistant, in the order offered.
    static constexpr std::array listBeauty{4, 16, 22, 25, 28, 31};

    Ref<StoryObjs> storyObjs;

private:
    void OnBuild() override;
    void OnCreate() override;
    void InitScene();

    // The tutorial outlives the city, so its actions are dropped when the city has gone.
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

    // Fusing tanks.
    void IntroOpenUpStarHero();
    void IntroUpStarHero();

    Task ShootIE(Ref<ZombieEnvStoryGroup> group);

    int currentBeautyChoice = 0;
};

}  // namespace wk
