/*
 * Builds the bar on a canvas of its own. The buttons and counters are children of the background
 * picture, so sliding that one node moves them all.
 */
#include "ui/kit/kit.hpp"
#include "ui/top_bar/information_control.hpp"
#include "ui/top_bar/resource_view.hpp"

namespace wk {

void InformationControl::OnBuild() {
    // The bar reaches a little beyond the screen, and its height is measured 100 above its lower edge.
    constexpr float kHeight = kit::kTopBarHeight + 20;
    Node& canvas = kit::ScreenCanvas(node(), "TopBar", Layer::TopBar);
    // With the pivot 100 above the lower edge, height -50 leaves that edge 150 below the top of
    // the screen, and height 120 lifts it 20 above, out of sight.
    informationObj =
        kit::Picture(canvas, "informationObj", at::TopBand(0, kHeight).Pivot(0.5f, 100 / kHeight), "TopBar/bar");
    informationObj->raycastTarget = true;
    Node& bar = informationObj->node();

    KitButton& back = kit::TextButton(bar, "backBtn", at::Left(106, 0, 172, 108), ButtonTone::Red);
    kit::Picture(back.node(), "icon", at::Centre(0, 6, 78, 78), "Icon/back");
    backBtn = back;
    // SetBgInforBar and SpinGoldIcon rely on this order.
    objInBars = {bar.AddChild("goldView").Add<ResourceView>(CurrencyType::gold),
                 bar.AddChild("diamondView").Add<ResourceView>(CurrencyType::diamond),
                 bar.AddChild("potionView").Add<ResourceView>(CurrencyType::potion)};
    settingBtn = kit::TileButton(bar, "settingBtn", at::Right(-55, -2, 94, 98), "Icon/settings");
}

}  // namespace wk
