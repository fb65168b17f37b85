// The three lands of the city: their walls, their decorations, and the life that starts as each one opens.
#pragma once

#include "city/ambience/point_manager.hpp"
#include "city/ambience/soldier_envir.hpp"
#include "city/surroundings/train_envir.hpp"

namespace wk {

class ZombieEnvStoryGroup;

class WallEnvManager : public Singleton<WallEnvManager> {
public:
    static constexpr int kFactoriesForLand3 = 22;

    // The story starts these itself, the first time.
    Ref<SoldierEnvir> soldierEnvir1;
    Ref<SoldierEnvir> soldierEnvir2;
    Ref<AIMovementCitizen::Land1CitizenManager> citizen1;  // its PointManager is on the same node
    Ref<AIMovementCitizen::PointManager> citizen2;

    // `onDone` runs only after a build.
    void SetWall1(bool isBuild, Action onDone = {});
    void SetWall2();
    void SetWall3();
    void SetBuildingEnv(bool isBuild);

private:
    void OnBuild() override;
    void OnStart() override;
    void BuildAllWall(Node& parent, Action onDone = {});

    // An "add" wall closes its land off from the next, and comes down when that one opens.
    Ref<Node> fixedWall1;
    Ref<Node> addWall1;
    Ref<Node> otherObjs1;
    Ref<ZombieEnvStoryGroup> zombie1;

    Ref<Node> fixedWall2;
    Ref<Node> addWall2;
    Ref<Node> otherObjs2;
    Ref<Node> buildingEnvir;
    Ref<ZombieEnvStoryGroup> zombie2;

    Ref<Node> wall3;
    Ref<Node> otherObjs3;
    Ref<Node> buildingEnvir2;
    Ref<AIMovementCitizen::PointManager> citizen3;
    Ref<TrainEnvir> trainEnvirReward;
};

}  // namespace wk
