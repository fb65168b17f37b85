// Another player's city as their record describes it: the buildings and resource houses with their levels, and the
// gold mine with a working factory of each tier that they own. Nothing here can be built or upgraded.
#pragma once

#include <vector>

#include "city/buildings/map_sprite.hpp"
#include "city/buildings/name_plate.hpp"
#include "city/data/building_data.hpp"
#include "city/data/resources_data.hpp"
#include "city/mine/anim_factory.hpp"
#include "worldmap/data/player_data.hpp"

namespace wk {

class BuildingOtherPlayerControl : public Component {
public:
    explicit BuildingOtherPlayerControl(BuildingType type) : buildingType(type) {}

    Event<> OnTapInBuilding;
    Ref<MapSprite> body;
    Ref<Node> ground;
    Ref<Node> canvas;
    Ref<NamePlate> nameTextBg;
    const BuildingType buildingType;

    void SetInforHouse(const PlayerMapData& map);

private:
    void OnBuild() override;
    void OnCreate() override;
};

class ResourceHouseOtherPlayerControl : public Component {
public:
    explicit ResourceHouseOtherPlayerControl(ResourceHouseType type) : houseType(type) {}

    Ref<MapSprite> body;
    Ref<Node> canvas;
    Ref<NamePlate> nameTextBg;
    const ResourceHouseType houseType;

    void SetInforHouse(const PlayerMapData& map);

private:
    void OnBuild() override;
};

class OtherGoldFactoryControl : public Component {
public:
    explicit OtherGoldFactoryControl(int tier) : tier(tier) {}

    Ref<SpriteRenderer> building;
    Ref<AnimFactoryAbtract> animFactory;
    const int tier;

    void Setup();

private:
    void OnBuild() override;
};

class OtherGoldMineControl : public Component {
public:
    Ref<Node> listFactory;  // a child for each place

    // A factory for each tier in the record, in the order of the places; those beyond the last place are left out.
    void InitFactories(const std::vector<int>& factoryTiers);
    int FactoryCount() const;

private:
    void OnBuild() override;
};

// Everything that stands in the visited city, set up once the visited player's map is known.
class OtherCity : public Singleton<OtherCity> {
public:
    Ref<BuildingOtherPlayerControl> mainBuilding;  // the only one that can be robbed
    std::vector<Ref<BuildingOtherPlayerControl>> buildings;
    std::vector<Ref<ResourceHouseOtherPlayerControl>> houses;
    Ref<OtherGoldMineControl> goldMine;

private:
    void OnBuild() override;
    void OnCreate() override;
    void Show(const PlayerMapData& map);

    std::vector<Ref<Node>> thirdLand;  // once the mine is as large as the third land asks
    Ref<Node> thirdLandGate;           // closes the second land while there is no third
};

}  // namespace wk
