/*
 * Builds the search panel: a shaded dialog with a row of four kind buttons, the round's label, a
 * slider between minus and plus, and the search button in the footer. It only creates and places
 * the widgets; their clicks are connected in OnCreate and the slider gets its range in OnStart.
 */
#include "ui/kit/kit.hpp"
#include "worldmap/map/search_world_map_panel.hpp"

namespace wk {
namespace {

// In the order of the kind numbers: the index here becomes currentTypeSelection and is saved, so a
// reordering changes what a stored choice means.
constexpr std::array<const char*, SearchWorldMapPanel::kKinds> kKindIcons{
    "Signal/signaltype_battle", "WorldMap/home", "Signal/signaltype_rescue", "Signal/signaltype_snipper"};
constexpr float kKindSide = 180;

}  // namespace

void SearchWorldMapPanel::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "SearchCanvas", Layer::Panels);
    searchPanel = canvas.AddChild("searchPanel", at::Fill());
    kit::Shade(*searchPanel, "shade");
    const auto frame =
        kit::FrameDialog(*searchPanel, "frame", {1000, 960}, {.title = {"world map", "search"}, .footer = 176});
    searchFrame = frame.root;
    exitBtn = frame.closeButton;
    for (int kind = 0; kind < kKinds; ++kind) {
        // Centres the row: kinds 0 to 3 land at -315, -105, 105 and 315, leaving 30 between tiles
        // 180 wide.
        const float x = (ToFloat(kind) - 1.5f) * (kKindSide + 30);
        typeSelectionBtn[static_cast<std::size_t>(kind)] =
            kit::TileButton(frame.body, "typeSelectionBtn", at::Top(x, -130, kKindSide, kKindSide), kKindIcons[kind]);
    }
    kit::Words(frame.body, "levelHint", at::TopBand(270, 60, 40), kit::Ink(44), {"world map", "round"});
    Node& plate = kit::Panel(frame.body, "plate", at::Top(0, -400, 420, 100), kit::Surface::Pill).node();
    levelText = kit::Words(plate, "levelText", at::Fill(20, 6, 20, 6), kit::Outlined(52), {"world map", "level", {""}});
    levelSelectionSlider =
        kit::SliderBar(frame.body, "levelSelectionSlider", at::Bottom(0, 90, 560, 120), BarTone::Gold);
    // A slider value stands for a round, so stops between two rounds are ruled out.
    levelSelectionSlider->wholeNumbers = true;
    levelSelectionBtn = {kit::IconButton(frame.body, "minusBtn", at::BottomLeft(90, 90, 116, 116), "Icon/minus"),
                         kit::IconButton(frame.body, "plusBtn", at::BottomRight(-90, 90, 116, 116), "Icon/plus")};
    searchBtn =
        kit::TextButton(frame.footer, "searchBtn", at::Centre(0, 0, 420, 132), ButtonTone::Gold, {"world map", "go"});
}

}  // namespace wk
