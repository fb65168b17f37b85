// The festive tree, which stands only while the Noel wheel event runs.
#pragma once

#include "city/buildings/building_manager.hpp"

namespace wk {

class EventBuilding : public BuildingManager {
public:
    EventBuilding() : BuildingManager(BuildingType::Event) {}

    void SetupTw() override {}

private:
    void OnBuild() override;
    void OnStart() override { InitTw(); }
    void InitTw();

    Ref<SpriteRenderer> anim;
    std::vector<Sprite> animSprite;
};

}  // namespace wk
