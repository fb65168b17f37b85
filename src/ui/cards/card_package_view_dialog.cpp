/*
 * Shows a package's cards in a framed dialog, with room at the bottom for a button. Opening it
 * runs SetupDialog, which sets the texts, hides both buttons and fills the grid, and then the
 * opener's own action, which may show a button and bind it. The paper behind the cards gives up
 * the footer's height only while a button is shown.
 */
#include "ui/cards/card_package_view_dialog.hpp"

#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kWidth = 1140;
constexpr float kOneRowHeight = 1200;
constexpr float kFullHeight = 1700;
constexpr float kFooter = 180;
constexpr Vec2 kButtonSize{440, 136};
constexpr float kPriceWidth = 220;

}  // namespace

void Dialog::OpenCardPackageView(CardList listCardBase, std::array<TextData, 2> desText, Action onSetupDialog,
                                 Action onCloseDialog) {
    // The list and texts are captured by value, so the setup does not depend on the caller's
    // arguments still existing when it runs.
    const auto setup = [listCardBase, desText] { CardPackageViewDialogI->SetupDialog(listCardBase, desText); };
    // The opener's action has to come second, since the setup hides both buttons and would undo
    // its choice.
    OpenDialog({CardPackageViewDialogI, Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void Dialog::OpenCardPackageView(CardList listCardBase, TextData titleText, Action onSetupDialog,
                                 Action onCloseDialog) {
    const auto setup = [listCardBase, titleText] { CardPackageViewDialogI->SetupDialog(listCardBase, titleText); };
    OpenDialog({CardPackageViewDialogI, Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void CardPackageViewDialog::OnBuild() {
    const auto frame = BuildFrame("CardPackageViewDialog", {kWidth, kOneRowHeight}, {.footer = kFooter});
    paper = frame.body;
    descriptText = kit::Words(frame.body, "descriptText", at::TopBand(24, 150, 48), kit::Prose(46));
    Node& tray = kit::Panel(frame.body, "tray", at::Fill(16, 190, 16, 20), kit::Surface::Groove).node();
    packageView = tray.AddChild("packageView", at::Fill(8)).Add<CardPackageView>();

    Node& row = kit::Row(frame.footer, "buttons", at::Fill());
    const Placement button = at::Centre(0, 0, kButtonSize.x, kButtonSize.y);
    normalBtn = kit::TextButton(row, "normalBtn", button, ButtonTone::Gold);
    priceTag = kit::Picture(normalBtn->node(), "priceTag", at::Right(-124, 6, 200, 76), "Kit/pill").node();
    kit::Picture(*priceTag, "icon", at::Left(42, 0, 64, 64), "Card/small_diamond");
    normalBtnMoneyText = kit::Label(*priceTag, "normalBtnMoneyText", at::Fill(76, 0, 12, 4), kit::Outlined(48));
    adsBtn = kit::VideoButton(row, "adsBtn", button);
}

std::array<TextData, 2> CardPackageViewDialog::RewardTexts() {
    return {{{"benefit reward", "benefit reward title"}, {"benefit reward", "benefit reward content"}}};
}

void CardPackageViewDialog::SetupDialog(const CardList& listCardBase, const std::array<TextData, 2>& desText) {
    // Only this form writes the description; the title and cards go through the other one.
    descriptText->SetText(desText[1]);
    SetupDialog(listCardBase, desText[0]);
}

void CardPackageViewDialog::SetupDialog(const CardList& listCardBase, const TextData& title) {
    titleText->SetText(title);
    Setup(listCardBase);
}

void CardPackageViewDialog::Setup(const CardList& listCardBase) {
    // Up to 3 cards fit in one row and get the height of 1200; a fourth starts a second row and
    // makes it 1700.
    panel->SetSize({kWidth, listCardBase.size() <= CardPackageView::kCardsInRow ? kOneRowHeight : kFullHeight});
    normalBtn->SetActive(false);
    adsBtn->SetActive(false);
    MakeRoomForButtons(false);
    packageView->SetupListCards(listCardBase);
}

void CardPackageViewDialog::ShowNormalBtn(ButtonTone tone, std::string label, bool hasPrice) {
    const float priceWidth = hasPrice ? kPriceWidth : 0;
    normalBtn->SetTone(tone);
    // With a price the button grows from 440 to 660 wide, and the label's right margin from 18 to
    // 238, which keeps the words clear of the price tag.
    normalBtn->node().SetSize({kButtonSize.x + priceWidth, kButtonSize.y});
    normalBtn->label->node().placement = at::Fill(18, 4, 18 + priceWidth, 14);
    priceTag->SetActive(hasPrice);
    ShowButton(*normalBtn, std::move(label));
}

void CardPackageViewDialog::ShowButton(KitButton& button, std::string label) {
    button.SetActive(true);
    // The dialog is reused, so the listener of an earlier opening must go before the opener adds
    // its own. Binding therefore comes after the call that shows the button.
    button.onClick.Clear();
    button.label->SetText("UI", std::move(label));
    MakeRoomForButtons(true);
}

void CardPackageViewDialog::MakeRoomForButtons(bool hasButtons) {
    // The bottom margin is 36 without buttons and 216 with them. The tray is stretched over the
    // paper, so the grid's viewport follows on its next fit.
    paper->placement = at::Fill(36, 96, 36, 36 + (hasButtons ? kFooter : 0));
}

}  // namespace wk
