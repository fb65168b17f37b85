/*
 * Opens the city's three lands and puts the opened ones back when the game starts. OnBuild makes
 * the scenery groups hidden; the SetWall methods reveal a land's groups, take down the wall that
 * closed off the one before, and start its life. With isBuild set, walls and buildings go up piece
 * by piece, while OnStart shows them at once.
 */
#include "city/surroundings/wall_env_manager.hpp"

#include "city/buildings/build_construction_control.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/scene/scenery.hpp"
#include "story/props/zombie_env_story_group.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {

using AIMovementCitizen::Land1CitizenManager;
using AIMovementCitizen::PointManager;

void WallEnvManager::OnBuild() {
    const auto hidden = [this](const char* name) {
        Node& group = scenery::AddGroup(node(), name);
        group.SetActive(false);
        return &group;
    };
    fixedWall1 = hidden("fixedWall1");
    addWall1 = hidden("addWall1");
    otherObjs1 = hidden("otherObjs1");
    soldierEnvir1 = node().AddChild("soldierEnvir1").Add<SoldierEnvir>();
    citizen1 = node().AddChild("citizen1").Add<Land1CitizenManager>();
    zombie1 = node().AddChild("zombie1").Add<ZombieEnvStoryGroup>();

    fixedWall2 = hidden("fixedWall2");
    addWall2 = hidden("addWall2");
    otherObjs2 = hidden("otherObjs2");
    buildingEnvir = hidden("buildingEnvir");
    soldierEnvir2 = node().AddChild("soldierEnvir2").Add<SoldierEnvir>();
    citizen2 = node().AddChild("citizen2").Add<PointManager>("citizen2");
    zombie2 = node().AddChild("zombie2").Add<ZombieEnvStoryGroup>();

    wall3 = hidden("wall3");
    otherObjs3 = hidden("otherObjs3");
    buildingEnvir2 = hidden("buildingEnvir2");
    citizen3 = node().AddChild("citizen3").Add<PointManager>("citizen3");
    trainEnvirReward = node().AddChild("trainEnvirReward").Add<TrainEnvir>();
}

void WallEnvManager::OnStart() {
    const TutorialDataManager& story = *TutorialDataManager::Instance;
    if (story.CheckTut(TutorialData::buildBarrack)) {
        // False, so nothing is hammered up again on load. SetWall1 shows addWall1 and SetWall2
        // hides it, so this order has to stay.
        SetWall1(false);
        soldierEnvir1->Setup();
        citizen1->node().Get<PointManager>()->Setup();
    }
    if (story.CheckTut(TutorialData::buildBenefitBuilding)) {
        SetWall2();
        soldierEnvir2->Setup();
        citizen2->Setup();
        SetBuildingEnv(false);
    }
    // Apart from the story tests above: the third land hangs on the factories alone, so it can be
    // open while the second is not.
    if (GoldFactoryDataManager::Instance->NumberFactory() >= kFactoriesForLand3) SetWall3();
    citizen1->giftPoint->isActive = story.CheckTut(TutorialData::buildGiftStore);
    citizen1->techPoint->isActive = story.CheckTut(TutorialData::buildTechBuilding);
}

void WallEnvManager::SetWall1(bool isBuild, Action onDone) {
    ConstructionManager::Instance->InitResourceHouse1(isBuild);
    // Kept apart because it runs at two moments: at once without a build, and as the ending of
    // addWall1 with one.
    const auto moveIn = [this] {
        otherObjs1->SetActive(true);
        Start(zombie1->SetupNormalGroup());
    };
    if (isBuild) {
        BuildAllWall(*fixedWall1);
        // Only this group carries the ending; fixedWall1 is built beside it and is not waited for.
        BuildAllWall(*addWall1, [moveIn, onDone = std::move(onDone)] {
            moveIn();
            Call(onDone);
        });
    } else {
        fixedWall1->SetActive(true);
        addWall1->SetActive(true);
        moveIn();
    }
}

void WallEnvManager::SetWall2() {
    addWall1->SetActive(false);
    fixedWall2->SetActive(true);
    addWall2->SetActive(!wall3->IsActive());  // a keen builder opens the third land first
    otherObjs2->SetActive(true);
    Start(zombie2->SetupNormalGroup());
}

void WallEnvManager::SetWall3() {
    // Changes nothing when the second land is not open yet; SetWall2 later finds wall3 active and
    // leaves addWall2 down.
    addWall2->SetActive(false);
    wall3->SetActive(true);
    buildingEnvir2->SetActive(true);
    otherObjs3->SetActive(true);
    citizen3->Setup();
    trainEnvirReward->SetupTrainReward();
}

void WallEnvManager::SetBuildingEnv(bool isBuild) {
    if (isBuild)
        BuildAllWall(*buildingEnvir);
    else
        buildingEnvir->SetActive(true);
}

void WallEnvManager::BuildAllWall(Node& parent, Action onDone) {
    parent.SetActive(true);
    // The group's ground is there at once; only what stands on it is hammered up.
    const std::vector<SpriteRenderer*> pieces = parent.GetAllInChildren<SpriteRenderer>();
    // `onDone` goes with the last sprite in the list and the others get an empty one, so it is
    // handed over once, and not at all for a group without sprites.
    for (SpriteRenderer* piece : pieces)
        BuildConstructionControl::BuildEnvironment(piece->node(), piece == pieces.back() ? onDone : Action{});
}

}  // namespace wk
