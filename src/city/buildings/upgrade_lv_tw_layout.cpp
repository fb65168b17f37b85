/*
 * Builds a card in one of two shapes, chosen by its proportions, with picture, mark, name and
 * level. The main building gets a single label for name and level. The texts and the mark are
 * filled in later, by Setup.
 */
#include "city/buildings/construction_picture.hpp"
#include "city/buildings/upgrade_lv_tw.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void UpgradeLvTw::OnBuild() {
    twBtn = kit::BareButton(node(), "twBtn", at::Fill());
    twBtn->pressedScale = 0.97f;
    // All parts hang under the button, so they shrink with it when it is pressed.
    Node& card = twBtn->node();
    const bool isMain = constructionType == BuildingType::MainBuilding;
    // 900 by 400 is wide; 800 by 400 is not.
    const bool isWide = card.Size().x > 2 * card.Size().y;
    kit::Panel(card, "card", at::Fill(), isWide ? kit::Surface::Steel : kit::Surface::Row);

    const Placement window = isWide ? at::Left(192, 4, 330, 330) : at::TopLeft(160, -160, 280, 280);
    ava = AddConstructionWindow(card, window);
    ava->sprite = ConstructionPicture(constructionType);
    mark = kit::Picture(card, "mark", isWide ? at::Right(-100, 4, 124, 124) : at::TopRight(-92, -220, 104, 104));

    if (isMain) {
        levelText = kit::Label(card, "levelText", at::Fill(390, 30, 180, 40), kit::Outlined(72).Left().Wrapped());
        // `nameText` stays empty here, which tells UpdateLv to write the name and the level into
        // `levelText` together.
        return;
    }
    nameText = isWide ? kit::Label(card, "nameText", at::Fill(390, 70, 170, 190), kit::Outlined(64).Left())
                      : kit::Label(card, "nameText", at::BottomBand(20, 64, 20), kit::Ink(46));
    const Placement pill = isWide ? at::Left(490, -56, 200, 84) : at::TopRight(-92, -90, 150, 76);
    Node& plate = kit::Panel(card, "level", pill, kit::Surface::Pill).node();
    levelText =
        kit::Label(plate, "levelText", at::Fill(10, 0, 10, 4), kit::Outlined(isWide ? 52 : 42).Tinted(palette::kGold));
}

}  // namespace wk
