// The five kinds of marker on the world map: zombie spots, the player's own city, other players' cities, and the
// rescue and hunt camps.
#pragma once

#include <string>

#include "worldmap/map/object_on_world_map.hpp"

namespace wk {

// A zombie kind's name in the player's language.
std::string ZombieName(int kind);

class ZombieWorldMap : public ObjectOnWorldMap {
public:
    int orderNumber = 0;
    int levelRound = 0;  // orderNumber / 3
    Ref<SpriteRenderer> zombie;

    void Setup(int order);
    void SetUpSignal() override { SetUpSignalOf(SignalType::Battle, orderNumber); }

private:
    void OnBuild() override;
    Task SetupIE();
};

class UserBuildingWorldMapManager : public ObjectOnWorldMap {
public:
    Ref<SpriteRenderer> protectAnim;

    void Setup() { Start(SetupIE()); }

private:
    void OnBuild() override;
    void OnStart() override { Setup(); }
    Task SetupIE();
};

class OtherBuildingWorldMapManager : public ObjectOnWorldMap {
public:
    Ref<SpriteRenderer> protectAnim;
    int idOrder = 0;  // in the recent-user list

    void Setup(int order);

private:
    void OnBuild() override;
    Task SetupIE();
};

class RescueBuildingWorldMapManager : public ObjectOnWorldMap {
public:
    int orderNumber = 0;

    void Setup(int order);
    void SetUpSignal() override { SetUpSignalOf(SignalType::Rescue, orderNumber); }

private:
    void OnBuild() override;
};

class HuntZombieWorldMapManager : public ObjectOnWorldMap {
public:
    int orderNumber = 0;

    void Setup(int order);
    void SetUpSignal() override { SetUpSignalOf(SignalType::Pvp, orderNumber); }

private:
    void OnBuild() override;
};

}  // namespace wk
