/*
 * Builds the frame of the bottom sheet, into which a panel hangs its contents by calling
 * AddContent from its own OnBuild.
 */
#include "city/resources/buy_resource_panel.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BotViewPanel::OnBuild() {
    // In front of the spotlight's shade.
    Node& canvas = kit::ScreenCanvas(node(), "canvas", Layer::FocusOverlay, 1);
    bgBotViewPanel = canvas.AddChild("bgBotViewPanel", at::Fill().Pivot(0.5f, 0)).Add<CanvasGroup>();

    node().AddChild("BuyBuildingBotViewPanel").Add<BuyBuildingBotViewPanel>();
    node().AddChild("BuyResourcePanel").Add<BuyResourcePanel>();

    // Child(0) is the first sheet hung by AddContent, so the panels have to be added before this
    // line, and after bgBotViewPanel is set, which AddContent reads.
    topBg = bgBotViewPanel->node().Child(0).AddChild("topBg", at::TopBand(-65, 130));
    titleText = kit::Ribbon(*topBg, "ribbon", at::Centre(0, 0, 700, 130));
    closeBtn = kit::IconButton(*topBg, "closeBtn", at::Right(-62, -10, 112, 112), "Kit/close");
}

Node& BotViewPanel::AddContent(Node& controller, std::string name, float height) {
    // The controller must sit somewhere below a BotViewPanel, as the result of the search is
    // dereferenced at once.
    Node& sheet = controller.GetInParents<BotViewPanel>()->bgBotViewPanel->node();
    // Clear of the screen's edge, so that the rim and the buttons' glow show whole.
    constexpr float kAboveEdge = 28;
    Node& content = sheet.AddChild(std::move(name), at::BottomBand(kAboveEdge, height, 12));
    kit::Panel(content, "slab", at::Fill(), kit::Surface::Dialog);
    return content;
}

}  // namespace wk
