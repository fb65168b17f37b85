/*
 * Builds the holder for the models, the board with her details and buttons, and the section for
 * the look at her second outfit. The two sections are siblings that both fill the root, so the
 * panel swaps them by switching one node each.
 */
#include "companions/scene/preview_beauty_panel.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void PreviewBeautyPanel::OnBuild() {
    Node& root = BuildBlank();
    // She stands behind the board, which hides her feet.
    listBeautyTrans = root.AddChild("listBeautyTrans", at::Bottom(0, 700));
    // Both models are added under this node, so one scale serves the normal one and the outfit
    // alike.
    listBeautyTrans->SetScale(1.45f);

    detailPanel = root.AddChild("detailPanel", at::Fill());
    Node& board = kit::Panel(*detailPanel, "board", at::BottomBand(30, 760, 30), kit::Surface::Dialog).node();
    kit::Ribbon(board, "nameRibbon", at::TopBand(-40, 130, 160));
    beautyName = kit::Label(board, "beautyName", at::TopBand(-38, 90, 200), kit::Outlined(60));
    tradeText = kit::Words(board, "tradeText", at::TopBand(96, 56, 60), kit::Outlined(40).Tinted(palette::kGold));

    Node& paper = kit::Panel(board, "paper", at::Fill(36, 170, 36, 210), kit::Surface::Paper).node();
    Node& heart = kit::Picture(paper, "levelHeart", at::TopLeft(90, -80, 120, 120), "Card/level_heart").node();
    levelText = kit::Words(heart, "levelText", at::Fill(10, 10, 10, 22), kit::Outlined(40));
    // The bar and the text below it share the offset 580 and the width 700, which keeps them
    // aligned; move them together.
    intimacyBar = kit::Bar(paper, "intimacyBar", at::TopLeft(580, -62, 700, 60), BarTone::Red);
    intimacyText = kit::Words(paper, "intimacyText", at::TopLeft(580, -126, 700, 50), kit::Ink(38));
    effectDescriptionText =
        kit::Words(paper, "effectDescriptionText", at::BottomBand(120, 70, 30), kit::Ink(42).Left());
    Node& values = kit::Panel(paper, "values", at::BottomBand(20, 90, 30), kit::Surface::Groove).node();
    // SetAttribute writes by index, her present value to 0 and the second figure to 1, so the
    // order matters. The insets of 600 lie on opposite sides to keep the labels apart.
    effectValuesText = {
        kit::Label(values, "now", at::Fill(24, 6, 600, 6), kit::Ink(50).Left()),
        kit::Label(values, "perLevel", at::Fill(600, 6, 24, 6), kit::Ink(44).Right().Tinted(palette::kDarkGreen))};

    previewNudeBtn = kit::TextButton(board, "previewNudeBtn", at::BottomLeft(270, 110, 440, 156), ButtonTone::Blue,
                                     {"beauty", "second outfit"});
    dateBtn = kit::PriceButton(board, "dateBtn", at::BottomRight(-270, 110, 440, 156), ButtonTone::Gold,
                               "Card/small_diamond", {"beauty", "date"});
    // The button owns its price text, and the field refers to it so that OnCreate can write the
    // cost.
    diamondDateText = dateBtn->price;

    previewNudePanel = root.AddChild("previewNudePanel", at::Fill());
    previewNudePanel->SetActive(false);
    Node& note = kit::Panel(*previewNudePanel, "note", at::BottomBand(60, 300, 60), kit::Surface::Bubble).node();
    desNudeText = kit::Words(note, "desNudeText", at::Fill(40, 24, 40, 150), kit::Prose(44));
    // The look needs its own way back, since the details are off by then and SetPreviewNudePanel
    // hides the shared back button.
    backNudePanelBtn =
        kit::TextButton(note, "backNudePanelBtn", at::Bottom(0, 84, 400, 130), ButtonTone::Red, {"beauty", "back"});
}

}  // namespace wk
