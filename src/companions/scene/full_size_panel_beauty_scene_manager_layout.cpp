/*
 * Builds the overlay that the scene's panels share: the dark cover, the top bar with its back
 * button and diamonds, and the gift button.
 */
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/top_bar/resource_view.hpp"

namespace wk {

void FullSizePanelBeautySceneManager::OnBuild() {
    FullSizePanelManager::OnBuild();
    Node& canvas = kit::ScreenCanvas(node(), "overlay", Layer::TopBar);
    // Black at the start of a date, fading out.
    darkPanelDate = kit::Solid(canvas, "darkPanelDate", at::Fill(), kBlack);
    darkPanelDate->SetActive(false);

    // The pivot is a fraction of the height, so 100 / kHeight keeps it 100 units along the bar
    // even if kTopBarHeight changes.
    constexpr float kHeight = kit::kTopBarHeight + 20;
    topBar = kit::Picture(canvas, "topBar", at::TopBand(0, kHeight).Pivot(0.5f, 100 / kHeight), "TopBar/bar").node();
    KitButton& back = kit::TextButton(*topBar, "backBtn", at::Left(106, 0, 172, 108), ButtonTone::Red);
    kit::Picture(back.node(), "icon", at::Centre(0, 6, 78, 78), "Icon/back");
    backBtn = back;
    diamondView =
        topBar->AddChild("diamondView", at::Anchor({0.8f, 0.5f}, 0, 0)).Add<ResourceView>(CurrencyType::diamond);

    giftBtn = kit::TileButton(canvas, "giftBtn", at::TopRight(-150, -280, 190, 190), "Card/large_giftbeauty0",
                              {"beauty", "gift"});
    // It stays hidden until SetPreviewBeautyPanel finds that the chapter is far enough.
    giftBtn->SetActive(false);
}

}  // namespace wk
