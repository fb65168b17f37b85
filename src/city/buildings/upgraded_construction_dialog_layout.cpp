/*
 * Builds the dialog's nodes and keeps references to them in the members that SetupDialog and its
 * helpers fill later. No construction is known yet, so both detail blocks and the requirement line
 * are built regardless, and are switched on or off per construction afterwards.
 */
#include "city/buildings/construction_picture.hpp"
#include "city/buildings/upgraded_construction_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void UpgradedConstructionDialog::OnBuild() {
    // Starts at the height for one detail; UpdateUpgradeDetail resizes the panel when a second is
    // shown.
    const auto frame = BuildFrame("UpgradedConstructionDialog", {1140, kHeightWithOneDetail},
                                  {.title = {"building", "upgrade title"}, .footer = 200});
    Node& paper = frame.body;
    constructionAva = AddConstructionWindow(paper, at::TopLeft(236, -236, 410, 410));
    // Fills the picture's node, so the upgrade effect is placed over the picture.
    upgradeEffectPos = constructionAva->node().AddChild("upgradeEffectPos", at::Fill());
    Node& plate = kit::Panel(paper, "plate", at::TopRight(-316, -236, 570, 260), kit::Surface::Steel).node();
    nameAndLevelText = kit::Label(plate, "nameAndLevelText", at::Fill(24, 16, 24, 26), kit::Outlined(68));
    descriptionDetail = kit::Words(paper, "descriptionDetail", at::TopBand(456, 196, 40), kit::Prose(44));

    details = {BuildDetail(paper, 0), BuildDetail(paper, 1)};

    requireObj = paper.AddChild("requireObj", at::BottomBand(26, 90, 30));
    requireText = kit::Words(*requireObj, "requireText", at::Fill(), kit::Ink(48).Tinted(palette::kDarkRed));

    const auto buyButton = [&frame](const char* name, float x, ButtonTone tone, const char* icon) -> KitButton& {
        KitButton& button =
            kit::PriceButton(frame.footer, name, at::Centre(x, 0, 440, 156), tone, icon, {"building", "upgrade"});
        button.SetDisabledTint(kWhite);  // its face is darkened instead, and the price stays readable
        return button;
    };
    // Must follow the order of kCurrencies, since clicks and prices are matched to buttons by
    // index alone.
    buyBtn = {buyButton("potionBuyBtn", -250, ButtonTone::Gold, "Card/small_potion"),
              buyButton("diamondBuyBtn", 250, ButtonTone::Blue, "Card/small_diamond")};
}

UpgradedConstructionDialog::DetailBlock UpgradedConstructionDialog::BuildDetail(Node& parent, int order) {
    // Block 0 starts at 670 and block 1 at 870, each 184 high, which leaves a gap of 16.
    const Placement place = at::TopBand(670 + ToFloat(order) * kDetailHeight, kDetailHeight - 16, 30);
    Node& block = kit::Panel(parent, "detail" + std::to_string(order), place, kit::Surface::Groove).node();
    const auto name = [&block](const char* field, float y) -> ChangeTextLanguageControl& {
        return kit::Words(block, field, at::Left(356, y, 640, 72), kit::Ink(44).Left());
    };
    const auto value = [&block](const char* field, float y, Color color) -> Text& {
        // The pivot on the right edge keeps that edge 36 from the block's side.
        return kit::Label(block, field, at::Right(-36, y, 280, 72).Pivot(1, 0.5f),
                          kit::Outlined(54).Right().Tinted(color));
    };
    // The order is that of DetailBlock's fields: both names first, then both values.
    return {block, name("currentValueName", 40), name("nextValueName", -40), value("currentValueText", 40, kWhite),
            value("nextValueText", -40, palette::kGreen)};
}

}  // namespace wk
