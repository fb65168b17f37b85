/*
 * Builds the small dialog's nodes and keeps its frame fitted to what it shows. All four buttons
 * are made once, in the footer row; later uses only switch them on and change their looks. While
 * the panel is active, each late update fits the frame again.
 */
#include <algorithm>

#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

constexpr float kWidth = 1000;
constexpr kit::TextFit kFit{.aboveText = 300, .belowText = 40, .footer = 176, .leastText = 110, .mostText = 800};

constexpr Placement kButton = at::Centre(0, 0, 400, 132);
constexpr Placement kWholeLabel = at::Fill(18, 4, 18, 14);

}  // namespace

void NormalSmallDialog::OnBuild() {
    // The footer height comes from kFit, so that the frame as built and FitToContent agree on it.
    const auto frame = BuildFrame("NormalSmallDialog", {kWidth, 800}, {.footer = kFit.footer});
    paper = frame.body;
    untitled = kit::Picture(*titleDialog, "untitled", at::Centre(), "Dialog/stars").node();
    kit::Rays(frame.body, "rays", at::Top(0, -160, 310, 310));
    emblem = kit::Picture(frame.body, "emblem", at::Top(0, -160, 220, 220));
    contentText =
        kit::Words(frame.body, "contentText", at::Fill(50, kFit.aboveText, 50, kFit.belowText), kit::Prose(46));

    Node& row = kit::Row(frame.footer, "buttons", at::Fill());
    btn[kMain] = kit::TextButton(row, "mainBtn", kButton, ButtonTone::Blue);

    btn[kCard] = kit::TextButton(row, "cardBtn", kButton, ButtonTone::Red);
    Node& sale = btn[kCard]->node().AddChild("sale", at::Right(-92, 6, 150, 80));
    btn[kCard]->price = kit::Label(sale, "price", at::Left(36, 0, 76, 70), kit::Outlined(46));
    kit::Picture(sale, "icon", at::Right(-38, 0, 66, 66), "Card/small_diamond");

    btn[kVideo] = kit::VideoButton(row, "videoBtn", at::Centre(0, 0, 480, 132));

    btn[kPrice] = kit::PriceButton(row, "priceBtn", kButton, ButtonTone::Gold, "Card/small_diamond");
}

void NormalSmallDialog::ShowCardButton(const SmallMessage::Card& card) {
    KitButton& button = *btn[kCard];
    button.SetActive(true);
    button.label->SetText("UI", card.label);
    // With a price, the label's right inset grows from 18 to 168, which leaves room for the 150
    // wide sale group.
    button.label->node().placement = card.price ? at::Fill(20, 4, 168, 14) : kWholeLabel;
    // The parent is the sale node, so the amount and its diamond show and hide together.
    button.price->node().Parent()->SetActive(card.price.has_value());
    if (card.price) button.price->SetText(*card.price);
}

void NormalSmallDialog::OnLateUpdate() {
    if (panel->IsActive()) FitToContent();
}

// Callers change texts and buttons as they please, so the frame follows them rather than the mode.
void NormalSmallDialog::FitToContent() {
    const bool hasButtons = std::ranges::any_of(btn, [](const auto& button) { return button->IsActive(); });
    kit::FitFrameToText(*panel, *paper, *contentText->text, kFit, hasButtons);
    untitled->SetActive(titleText->text->CharacterCount() == 0);
}

}  // namespace wk
