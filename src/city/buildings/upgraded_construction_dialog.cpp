/*
 * Fills the dialog for one construction row, keeps its buy buttons tinted to what the player can
 * pay, and carries out a purchase. Opening it subscribes to currency changes and runs SetupDialog;
 * a purchase goes through Check and Execute and then through SetupDialog again, so the next
 * level's texts and prices replace the old ones. isEligibleUpgrade and prices are the shared
 * state: UpdateRequireAndPrice writes both, and UpdateBtnColor reads them, so a currency change
 * needs a new tint but no new offer.
 */
#include "city/buildings/upgraded_construction_dialog.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/buy_construction_level.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/construction_requirements.hpp"
#include "city/buildings/upgrade_lv_tw.hpp"
#include "city/resources/resource_house_manager_base.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {

void Dialog::OpenUpgradedConstructionDialog(UpgradeLvTw& upgradeLv, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    UpgradedConstructionDialog& dialog = *UpgradedConstructionDialogI;
    const auto unsubscribe = [&dialog] { UserAssetManager::OnChangeCurrencies.Remove(&dialog); };
    // Removes before it adds, so one handler at most stands under the dialog's key even if setup
    // runs twice without a close between.
    const auto setup = [&dialog, &upgradeLv, unsubscribe] {
        unsubscribe();
        UserAssetManager::OnChangeCurrencies.Add(&dialog, [&dialog](CurrencyType) { dialog.UpdateBtnColor(); });
        dialog.SetupDialog(upgradeLv);
    };
    // The row is captured by reference, hence WhileAlive around the setup that uses it.
    OpenDialog({dialog, Both(WhileAlive(&upgradeLv, setup), onSetupDialog), Both(unsubscribe, onCloseDialog)});
}

void UpgradedConstructionDialog::SetupDialog(UpgradeLvTw& upgradeLv) {
    const ConstructionType construction = upgradeLv.constructionType;
    SetInfor(upgradeLv);
    if (construction.isResHouse) {
        const ResourceHouseManagerBase& house = ConstructionManager::GetHouse(construction.houseType);
        // front() needs the house to list at least one description.
        descriptionDetail->SetText(house.ListDes().front());
        UpdateUpgradeDetail(house.UpgradedDetail());
    } else {
        const BuildingManager& building = *ConstructionManager::GetBuilding(construction.buildingType);
        descriptionDetail->SetText(building.DescripEffect());
        UpdateUpgradeDetail(building.UpgradedDetail());
    }
    UpdateRequireAndPrice(construction);
    // The button at i sells for kCurrencies[i], the index that prices uses too.
    for (std::size_t i = 0; i < buyBtn.size(); ++i)
        buyBtn[i]->onClick.Set(&upgradeLv, [this, &upgradeLv, i] { OnClickBuyBtn(upgradeLv, kCurrencies[i]); });
}

void UpgradedConstructionDialog::SetInfor(const UpgradeLvTw& upgradeLv) {
    constructionAva->sprite = upgradeLv.ava->sprite;
    nameAndLevelText->SetLiteral(fmt::format(
        "{}\n{}", ConstructionManager::NameConstruction(upgradeLv.constructionType),
        ConstructionManager::LevelWord(ConstructionManager::LevelConstruction(upgradeLv.constructionType))));
}

void UpgradedConstructionDialog::UpdateUpgradeDetail(const std::vector<UpgradeDetail>& rows) {
    // No row or one keeps the height at 1330; two or more give 1530. Rows beyond the second are
    // not shown.
    panel->SetSize({panel->Size().x, kHeightWithOneDetail + (rows.size() > 1 ? kDetailHeight : 0)});
    for (std::size_t i = 0; i < details.size(); ++i) {
        const DetailBlock& block = details[i];
        block.upgradeDetailObj->SetActive(i < rows.size());
        // Skips a hidden block, for which rows has no entry to read.
        if (i >= rows.size()) continue;
        block.currentValueName->SetText(rows[i].currentName);
        block.currentValueText->SetText(rows[i].currentValue);
        block.nextValueName->SetText(rows[i].nextName);
        block.nextValueText->SetText("+" + rows[i].increment);
    }
}

void UpgradedConstructionDialog::UpdateRequireAndPrice(ConstructionType construction) {
    isEligibleUpgrade = ConstructionManager::IsEligibleUpgrade(construction);
    requireObj->SetActive(!isEligibleUpgrade);
    if (!isEligibleUpgrade) {
        // Dereferenced untested, so a construction that is not eligible must have a requirement.
        const ConstructionType required = *RequirementOf(construction);
        // Asks for one level above the present one: a required construction at level 3 is shown as
        // level 4.
        requireText->SetText(
            "UI", "require",
            {fmt::format("{} {}", ConstructionManager::NameConstruction(required),
                         ConstructionManager::LevelWord(ConstructionManager::LevelConstruction(required) + 1))});
    }
    for (std::size_t i = 0; i < buyBtn.size(); ++i) {
        // Kept for UpdateBtnColor, which tests the same offer again whenever a currency changes.
        prices[i] = Offer(BuyConstructionLevel{construction, kCurrencies[i]});
        buyBtn[i]->price->SetText(prices[i].amount.DisplayNumber());
        buyBtn[i]->SetInteractable(isEligibleUpgrade);
    }
    // Comes last because it reads the eligibility and every price set above.
    UpdateBtnColor();
}

void UpgradedConstructionDialog::UpdateBtnColor() {
    for (std::size_t i = 0; i < buyBtn.size(); ++i) {
        // Lack of money changes only the colour. The button stays clickable, and OnClickBuyBtn
        // then answers with the refusal.
        const bool canBuy = isEligibleUpgrade && UserAssetManager::Instance->CanPay(prices[i]);
        buyBtn[i]->face->color = canBuy ? kWhite : GameController::notEnoughMoneyColorBtn;
    }
}

void UpgradedConstructionDialog::OnClickBuyBtn(UpgradeLvTw& upgradeLv, CurrencyType currency) {
    const BuyConstructionLevel action{upgradeLv.constructionType, currency};
    // A refusal returns before Execute, so nothing is paid and the dialog stays as it was.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    UpgradeConstruction(upgradeLv);
}

// The level has risen already.
void UpgradedConstructionDialog::UpgradeConstruction(UpgradeLvTw& upgradeLv) {
    NoticeEffectManager::Instance->SetUpgradeEffect(*upgradeEffectPos, MainMenuControl::Instance->upgradeEffect2);
    // Reads the raised level, so it must follow Execute. It also sets eligibility and prices for
    // the level after that.
    SetupDialog(upgradeLv);
    upgradeLv.UpdateLv();

    DOTweenManager::ScaleBlinkEffect(nameAndLevelText->node());
    // Blinks both blocks, even one that SetupDialog has just hidden.
    for (const DetailBlock& block : details) {
        DOTweenManager::ScaleBlinkEffect(block.currentValueText->node());
        DOTweenManager::ScaleBlinkEffect(block.nextValueText->node());
    }
}

}  // namespace wk
