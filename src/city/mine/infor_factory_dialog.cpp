/*
 * Fills one shared dialog with the picture, name and story of a single factory tier. The opening
 * call hands its setup over as a callback that carries the tier and slot, so the same widgets are
 * filled anew for whichever factory is asked about.
 */
#include "city/mine/infor_factory_dialog.hpp"

#include "city/mine/gold_mine_upgrade_display.hpp"
#include "ui/kit/rays.hpp"

namespace wk {

void Dialog::OpenInforFactoryDialog(int type, int factoryNumber) {
    OpenDialog({InforFactoryDialogI, [=] { InforFactoryDialogI->SetupDialog(type, factoryNumber); }});
}

void InforFactoryDialog::OnBuild() {
    Node& body = BuildFrame("InforFactoryDialog", {1060, 1140}, {.title = {"gold mine upgrade", "gold factory"}}).body;
    Node& stage = kit::Panel(body, "stage", at::TopBand(30, 620, 30), kit::Surface::Groove).node();
    kit::Rays(stage, "rays", at::Centre(0, 0, 600, 600));
    factoryImage = kit::Picture(stage, "factoryImage", at::Fill(16));
    nameFactoryText = kit::Words(body, "nameFactoryText", at::TopBand(670, 80, 40), kit::Ink(56));
    descriptionFactoryText = kit::Words(body, "descriptionFactoryText", at::Fill(50, 756, 50, 30), kit::Prose());
}

void InforFactoryDialog::SetupDialog(int type, int factoryNumber) {
    factoryImage->sprite = GoldMineUpgradeDisplay::factorySprite(type);
    // Both numbers count from zero in code and from one on screen: slot 0 at tier 2 reads as
    // factory 1, tier 3.
    nameFactoryText->SetText("gold mine upgrade", "factory and tier",
                             {std::to_string(factoryNumber + 1), std::to_string(type + 1)});
    descriptionFactoryText->SetText("gold mine upgrade", "tier story " + std::to_string(type));
    // The effect line has one key for all tiers, unlike the story, whose key carries the tier
    // number.
    descriptionFactoryText->AddText({.category = "gold mine upgrade", .key = "factory effect 0", .linking = "\n"});
}

}  // namespace wk
