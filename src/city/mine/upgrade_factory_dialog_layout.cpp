/*
 * Builds the dialog in its larger, comparing form and lets SetForm trim it to the informing one.
 * The portraits, benefit lines and price labels go into arrays whose order the setup code relies
 * on when it fills them by index. SetForm works on the placements made here, so it can run only
 * after the build.
 */
#include "city/mine/upgrade_factory_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

// Used twice: as the height of the frame's footer and as the room that SetForm leaves for it under
// the paper.
constexpr float kFooter = 176;

}  // namespace

void UpgradeFactoryDialog::OnBuild() {
    const auto frame = BuildFrame("UpgradeFactoryDialog", {1140, 1500},
                                  {.title = {"gold mine upgrade", "tier title"}, .footer = kFooter});
    paper = frame.body;
    factoryAva = {BuildPortrait(frame.body, "present"), BuildPortrait(frame.body, "next")};
    // Both portraits are built in the middle. This one moves right for good, while SetForm places
    // the first, which stands at -280 or in the middle.
    factoryAva[1].root->placement.position.x = 280;
    arrow = kit::Picture(frame.body, "arrow", at::Top(0, -250, 100, 110), "Icon/arrow_right").node();
    BuildBenefits(frame.body);
    BuildPrices(frame.body);
    improveBtn = kit::TextButton(frame.footer, "improveBtn", at::Centre(0, 0, 460, 136), ButtonTone::Gold,
                                 {"gold mine upgrade", "improve"});
}

UpgradeFactoryDialog::Portrait UpgradeFactoryDialog::BuildPortrait(Node& parent, std::string name) {
    Node& root = kit::Panel(parent, std::move(name), at::Top(0, -264, 450, 470), kit::Surface::Groove).node();
    kit::Rays(root, "rays", at::Centre(0, 20, 420, 420));
    return {root, kit::Picture(root, "picture", at::Fill(6, 10, 6, 62)),
            kit::Picture(root, "badge", at::TopLeft(80, -54, 130, 84)),
            kit::Words(root, "name", at::BottomBand(8, 60, 12), kit::Ink(42))};
}

void UpgradeFactoryDialog::BuildBenefits(Node& body) {
    Node& column = body.AddChild("benefitsTextLayout", at::TopBand(520, 450, 36));
    column.Add<StackLayout>(StackLayout::Direction::Down, 2);
    // The index is a Line value, so the order of the enum is also the order on screen and the
    // number in the text key of SetActiveText.
    for (int line = 0; line < kLineCount; ++line) {
        Node& root = column.AddChild("benefit" + std::to_string(line), at::TopBand(0, 74));
        kit::Picture(root, "bullet", at::Left(30, 0, 48, 48), line == kNextTier ? "Icon/arrow_up" : "Icon/star");
        Node& mark = kit::Picture(root, "mark", at::Right(-84, 0, 168, 70), "Mine/discount").node();
        kit::Words(mark, "label", at::Fill(10, 6, 10, 6), kit::Outlined(34), {"gold mine upgrade", "new benefit"});
        // Lines after kNextTier keep 176 free on the right for the mark, which is 168 wide. The
        // first two are never marked and use the full width.
        const Placement box = at::Fill(72, 0, line > kNextTier ? 176 : 0, 0);
        benefitsText[line] = {root, kit::Words(root, "words", box, kit::Prose(38).Left()), mark};
    }
}

void UpgradeFactoryDialog::BuildPrices(Node& body) {
    requireText = kit::Words(body, "requireText", at::BottomBand(134, 70, 30), kit::Ink(38).Tinted(palette::kDarkRed),
                             {"gold mine upgrade", "require max"})
                      .node();
    moneyTrans = kit::Row(body, "moneyTrans", at::BottomBand(28, 92), 44);
    // The icons follow the order in which Offer returns its prices, gold, potion and diamond,
    // because both are matched by index.
    for (int i = 0; const char* icon : {"Card/small_gold", "Card/small_potion", "Card/small_diamond"}) {
        Node& pill = kit::Panel(*moneyTrans, "price", at::Centre(0, 0, 290, 80), kit::Surface::Pill).node();
        kit::Picture(pill, "icon", at::Left(24, 2, 92, 92), icon);
        moneyText[i++] = kit::Label(pill, "moneyText", at::Fill(74, 0, 16, 2), kit::Outlined(48));
    }
}

void UpgradeFactoryDialog::SetForm(bool isComparison) {
    panel->placement.sizeDelta.y = isComparison ? 1500 : 1200;
    // The informing form has no button in the footer, so the paper reaches down into its place:
    // its bottom margin is 36 + 176 = 212 when comparing and 36 otherwise.
    paper->placement = at::Fill(36, 96, 36, isComparison ? 36 + kFooter : 36);
    factoryAva[0].root->placement.position.x = isComparison ? -280 : 0;
    // Switches the requirement on with the rest. SetupUpgradeFactory hides it again for a factory
    // that is ready, and so has to call this first.
    for (Node* part : {arrow.Get(), factoryAva[1].root.Get(), requireText.Get(), moneyTrans.Get(), &improveBtn->node()})
        part->SetActive(isComparison);
}

}  // namespace wk
