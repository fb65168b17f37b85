// The world map's interface: back to the city, the search, the radar, and back to the player's own city on the map.
#pragma once

#include "engine/widgets/button.hpp"

namespace wk {

class UICanvas1WorldMap : public Singleton<UICanvas1WorldMap> {
public:
    Ref<Button> openSearchPanelBtn;
    Ref<Node> radarTitle;  // where the radar's red dot sits
    Ref<Button> radarBtn;  // from chapter 6
    Ref<Button> homeBtn;   // centres the player's own city
    Ref<Button> backBtn;   // leaves for the city

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
