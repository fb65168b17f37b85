/*
 * Fills one card of the list and keeps its mark up to date. An upgrade can free or hold back other
 * constructions, so each card that is set up listens to the shared event and tests its own
 * requirement again.
 */
#include "city/buildings/upgrade_lv_tw.hpp"

#include "city/buildings/construction_manager.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {

void UpgradeLvTw::Setup() {
    AfterUpdateInfor.Add(this, [this](ConstructionType) { UpdateMark(); });
    // This raises the event, so the listener must already be there for the card's own mark to be
    // set.
    UpdateLv();
    twBtn->onClick.Set(this, [this] { OnClick(); });
}

void UpgradeLvTw::UpdateLv() {
    const std::string name = ConstructionManager::NameConstruction(constructionType);
    const std::string level = ConstructionManager::LevelWord(ConstructionManager::LevelConstruction(constructionType));
    if (nameText) nameText->SetLiteral(name);
    levelText->SetLiteral(nameText ? level : name + " " + level);
    AfterUpdateInfor(constructionType);
}

void UpgradeLvTw::UpdateMark() {
    mark->sprite =
        kit::Art(ConstructionManager::IsEligibleUpgrade(constructionType) ? "Construction/upgrade" : "Icon/lock");
}

void UpgradeLvTw::OnClick() { Dialog::Instance->OpenUpgradedConstructionDialog(*this); }

}  // namespace wk
