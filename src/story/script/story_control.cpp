#include "story/script/story_control.hpp"

#include "city/scene/main_menu_control.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"

namespace wk {

void StoryControl::OnBuild() { storyObjs = node().AddChild("StoryObjs").Add<StoryObjs>(); }

void StoryControl::OnCreate() {
    MainMenuControl::OnInitScene.Add(this, [this] { InitScene(); });
}

void StoryControl::InitScene() {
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
    else if (step == TutorialData::upgradeStarHero)
        IntroOpenUpStarHero();
}

void StoryControl::Play(Tutorial tutorial, Action onDone) {
    for (TutorialElement& element : tutorial.listElements)
        if (element.onTutDone) element.onTutDone = WhileAlive(this, std::move(element.onTutDone));
    TutorialManager::Instance->SetTut(std::move(tutorial), onDone ? WhileAlive(this, std::move(onDone)) : Action{});
}

Action StoryControl::Then(void (StoryControl::*step)()) {
    return [this, step] { (this->*step)(); };
}

Action StoryControl::Then(Task (StoryControl::*step)()) {
    return [this, step] { Start((this->*step)()); };
}

}  // namespace wk
