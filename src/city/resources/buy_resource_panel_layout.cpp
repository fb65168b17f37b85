/*
 * Builds the controls of the purchase sheet once and leaves their values to the rest of the class.
 * OnBuild adds the root to the sheet's shared content, then fills its paper area with a gauge and
 * a selection row, keeping references to the parts that change later. Siblings are created from
 * back to front, which matters most in the gauge, where two fills lie on top of each other.
 */
#include "city/resources/buy_resource_panel.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "engine/rig/rig_player.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BuyResourcePanel::OnBuild() {
    buyResourcePanel = BotViewPanel::AddContent(node(), "buyResourcePanel", 780);
    Node& paper = kit::Panel(*buyResourcePanel, "paper", at::Fill(360, 96, 36, 186), kit::Surface::Paper).node();
    descriptionText = kit::Words(paper, "descriptionText", at::TopBand(16, 140, 36), kit::Prose(40));
    BuildGauge(paper);
    BuildSelection(paper);

    Node& keeper = buyResourcePanel->AddChild("beauty", at::BottomLeft(168, -10));
    keeper.SetScale(0.74f);
    beauty = keeper.Add<RigPlayer>();

    addedText = kit::Label(*buyResourcePanel, "addedText", at::BottomRight(-690, 100, 340, 90),
                           kit::Outlined(64).Tinted(palette::kGold));
    buyBtn = kit::PriceButton(*buyResourcePanel, "buyBtn", at::BottomRight(-270, 96, 440, 152), ButtonTone::Gold,
                              "Card/small_gold", {"resources", "buy"});
}

void BuyResourcePanel::BuildGauge(Node& paper) {
    Node& gauge = kit::Panel(paper, "gauge", at::TopBand(166, 176, 24), kit::Surface::Groove).node();
    icon = kit::Picture(gauge, "icon", at::Left(110, 0, 150, 150));

    ProgressBar& bar = kit::Bar(gauge, "bar", at::Right(-298, 32, 552, 64), BarTone::Gold);
    nextValueImage = bar.fill;
    // Laid over the bar's own gold fill, so gold shows just where it reaches further: with 40% in
    // stock and 60% after the purchase, green covers 40% and gold the next 20%.
    progressImage = kit::Picture(bar.node(), "progressImage", at::Fill(), "Kit/fill_green");
    progressImage->sliceScale = nextValueImage->sliceScale;
    progressImage->fill = Fill::FromLeft;
    progressText = bar.label;
    // The green picture was added after the label and would cover it.
    progressText->node().SetAsLastSibling();

    kit::Picture(gauge, "clock", at::Left(240, -44, 60, 60), "Icon/clock");
    timeText = kit::Words(gauge, "timeText", at::Right(-254, -44, 460, 60), kit::Ink(40).Left());
}

void BuyResourcePanel::BuildSelection(Node& paper) {
    modifiedResAmountBtn = {kit::IconButton(paper, "minusBtn", at::BottomLeft(84, 80, 104, 104), "Icon/minus"),
                            kit::IconButton(paper, "plusBtn", at::BottomRight(-84, 80, 104, 104), "Icon/plus")};
    resAmountSelectionSlider = kit::SliderBar(paper, "slider", at::Bottom(0, 80, 520, 120), BarTone::Gold);
    // Whole steps over this range give 21 positions, each a twentieth of the span, with zero as a
    // valid choice.
    resAmountSelectionSlider->wholeNumbers = true;
    resAmountSelectionSlider->SetRange(0, kSliderSteps);
}

}  // namespace wk
