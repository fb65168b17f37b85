/*
 * Places the four buttons of the map's interface: back at the bottom left, and home, search and
 * radar in a column at the bottom right. The column rises in steps of 220, from 130 to 350 to 570,
 * which leaves 20 between tiles 200 high.
 */
#include "ui/kit/kit.hpp"
#include "worldmap/map/ui_canvas_world_map.hpp"

namespace wk {

void UICanvas1WorldMap::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "UICanvas1WorldMap", Layer::SceneInterface);
    backBtn =
        kit::TileButton(canvas, "backBtn", at::BottomLeft(110, 130, 200, 200), "Icon/back", {"world map", "city"});
    openSearchPanelBtn = kit::TileButton(canvas, "openSearchPanelBtn", at::BottomRight(-110, 350, 200, 200),
                                         "WorldMap/search", {"world map", "find"});
    radarBtn = kit::TileButton(canvas, "radarBtn", at::BottomRight(-110, 570, 200, 200), "Overlay/radar",
                               {"overlay", "radar"});
    radarTitle = radarBtn->node().AddChild("radarTitle", at::Fill(10));
    homeBtn = kit::TileButton(canvas, "homeBtn", at::BottomRight(-110, 130, 200, 200), "WorldMap/home",
                              {"world map", "home"});
}

}  // namespace wk
