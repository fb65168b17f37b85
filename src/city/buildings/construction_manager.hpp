// The index of the city's constructions: their names, their levels and what may be upgraded.
#pragma once

#include <string>
#include <vector>

#include "city/data/construction_type.hpp"
#include "engine/core/component.hpp"

namespace wk {

class BuildingManager;
class ResourceHouseManagerBase;

class ConstructionManager : public Singleton<ConstructionManager> {
public:
    // The resource houses work once this chapter has been rewarded.
    static constexpr int kResourceHouseChapter = 4;

    static inline Event<bool> OnChangeInforCity;  // whether the constructions show their labels

    // The guides count on the order: tech centre, barrack, main building, survivor bar, gift store, then the rest.
    std::vector<Ref<BuildingManager>> towers;
    std::vector<Ref<ResourceHouseManagerBase>> resourceHouses;  // all eleven, in the order of their kinds

    static BuildingManager* GetBuilding(BuildingType type);
    // The first of its kind.
    static ResourceHouseManagerBase& GetHouse(ResourceHouseType type);

    // The first puts the towers and barriers on the map, the second the other houses. With `isBuild` they are hammered
    // up; `onDone` runs only then.
    void InitResourceHouse1(bool isBuild);
    void InitResourceHouse2(bool isBuild, Action onDone = {});

    static bool IsUnlockResourceHouse();
    static void ShowInforConstruction(bool isShown) { OnChangeInforCity(isShown); }

    static std::string NameConstruction(ConstructionType construction);
    // As the player sees it, from 1.
    static int LevelConstruction(ConstructionType construction);
    // "Lv.3", in the player's language.
    static std::string LevelWord(int level);
    // Its level is below its requirement's, or it has none.
    static bool IsEligibleUpgrade(ConstructionType construction);

private:
    void OnBuild() override;
    void OnCreate() override;
    void SetupTws();

    void PlaceResourceHouses();
    void WatchResourceHouses();
    void RunResourceHouse();
    void ActionOnMissionDone(int order);
};

}  // namespace wk
