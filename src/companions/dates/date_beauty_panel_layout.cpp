/*
 * Builds the nodes that the date panel's logic drives: the stage for her model, the touch area,
 * the love bar with its heart, and the back button. It has to run before OnCreate, which hooks its
 * handlers to touchPanel and backBtn.
 */
#include "companions/dates/date_beauty_panel.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void DateBeautyPanel::OnBuild() {
    Node& root = BuildBlank();
    listBeautiesTrans = root.AddChild("listBeautiesTrans", at::Bottom(0, 300));
    // Dress adds the rig under this node, so a model about 900 high shows at about 900 * 1.75 =
    // 1575.
    listBeautiesTrans->SetScale(1.75f);
    // Over her, from head to knees; it takes touches without showing.
    Image& touch = kit::Solid(root, "touchPanel", at::Bottom(0, 1000, 760, 1400), kWhite.WithAlpha(0));
    touch.raycastTarget = true;
    touchPanel = touch.node().Add<EventTrigger>();

    Node& bar = kit::Panel(root, "loveBar", at::Top(0, -230, kLoveBarWidth + 60, 96), kit::Surface::Well).node();
    // The track is exactly kLoveBarWidth wide, the same length SetLoveBarProgress moves the heart
    // by; a different width would part the heart from the fill's edge.
    Node& track = bar.AddChild("track", at::Centre(0, 0, kLoveBarWidth, 48));
    loveBarProgressImage = kit::Picture(track, "loveBarProgressImage", at::Fill(), "Beauty/love_fill");
    loveBarProgressImage->fill = Fill::FromLeft;
    heartImage = kit::Picture(track, "heartImage", at::Left(0, 0, 120, 110), "Beauty/love_heart").node();

    backBtn = kit::TextButton(root, "backBtn", at::TopRight(-120, -110, 172, 108), ButtonTone::Red);
    kit::Picture(backBtn->node(), "icon", at::Centre(0, 6, 78, 78), "Icon/back");
}

}  // namespace wk
