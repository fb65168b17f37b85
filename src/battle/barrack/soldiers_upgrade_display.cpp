/*
 * Runs the soldier tab, where a tap buys one or more levels of a kind. InitPanel packs the
 * unlocked kinds into the first rows, and each row then remembers its soldier id. Prices come from
 * Offer and are stored by id, and button colours are worked out from those stored prices, so
 * pricing must come before colouring. Changes in gold, the discount or the chosen multiplier lead
 * back into the same two steps.
 */
#include "battle/barrack/soldiers_upgrade_display.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/barrack/upgrade_soldier_levels.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

constexpr float kUnchosenAlpha = 0.5f;

// Does no range check, so the saved list must hold an entry for each id below kKinds.
int SavedLevel(int id) { return BattleDataManager::Instance->data.listUpgradedSolidersLevel[id]; }

}  // namespace

void SoldiersUpgradeDisplay::OnCreate() {
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType type) { UpdateColorAllUpgradeBtns(type); });
    BuffManager::IncreaseSoldierAttack.OnBuffTotalChange.Add(this, [this] { UpdateAllLevels(); });
    BuffManager::DecreaseArmyUpgradeMoney.OnBuffTotalChange.Add(this, [this] { UpdateOnChangeMultipleUpgrade(); });
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i)
        multipleUpgradeBtn[i]->onClick.Add(this, [this, i] { OnClickMultipleUpgradeBtn(i); });
}

int SoldiersUpgradeDisplay::RealNumberSoldierUpLevel(int id) const {
    // A multiplier of 10 with 4 levels left buys 4, and a kind at its highest level gives 0.
    return std::min(PanelUpgradeControl::multipleUpgradeCoeff[multipleUpgradeSoldier], LevelToMax(id));
}

void SoldiersUpgradeDisplay::InitPanel() {
    // Sized for all kinds because these are indexed by soldier id, not by row.
    totalGoldUpgrade.assign(kKinds, {});
    realGoldUpgrade.assign(kKinds, {});
    soldiersAmount = 0;
    for (int id = 0; id < kKinds; ++id) {
        // A negative level marks a locked kind, which takes no row. If kind 1 is locked, kind 2
        // lands in row 1, so row and id must not be mixed up.
        if (SavedLevel(id) < 0) continue;
        const int row = soldiersAmount++;
        listSolidersUpgrade[row]->Setup(id);
        // The upgrade click carries the row, from which the id is read later; the profile click
        // carries the id itself.
        listSolidersUpgrade[row]->upgradedBtn->onClick.Set(this, [this, row] { OnClickUpgradeBtn(row); });
        listSolidersUpgrade[row]->inforBtn->onClick.Set(
            this, [id] { Dialog::Instance->OpenArmyProfileDialog(BattleDataManager::Instance->GetSoliderStats(id)); });
    }
    // Rows left over after packing are hidden; Setup switches a row on again when it is needed.
    for (int row = soldiersAmount; row < kKinds; ++row) listSolidersUpgrade[row]->SetActive(false);
    panelSoliderUpgrade->SetActive(soldiersAmount > 0);
    noSoliderUpgradeObj->SetActive(soldiersAmount == 0);

    // Each InitPanel goes back to the first multiplier, so the highlight and the prices are redone
    // to match.
    multipleUpgradeSoldier = 0;
    SetoffAllHighLightMultipleBtn();
    UpdateOnChangeMultipleUpgrade();
}

void SoldiersUpgradeDisplay::SetoffAllHighLightMultipleBtn() {
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i) {
        KitButton& button = *multipleUpgradeBtn[i];
        const bool isChosen = i == multipleUpgradeSoldier;
        button.face->color.a = isChosen ? 1 : kUnchosenAlpha;
        if (isChosen)
            NoticeEffectManager::Instance->SetHighlight(button.node());
        else
            NoticeEffectManager::Instance->SetOffHighlight(button.node());
    }
}

void SoldiersUpgradeDisplay::OnClickMultipleUpgradeBtn(int orderNumber) {
    PlaySound("01_ClickNext");
    // Stores the new choice and compares the old one in a single step, so tapping the chosen
    // button again changes nothing.
    if (std::exchange(multipleUpgradeSoldier, orderNumber) == orderNumber) return;
    SetoffAllHighLightMultipleBtn();
    UpdateOnChangeMultipleUpgrade();
}

void SoldiersUpgradeDisplay::UpdateOnChangeMultipleUpgrade() {
    // Prices first: the colouring below compares the user's gold with what this loop stores.
    for (int row = 0; row < soldiersAmount; ++row) UpdateUnitUpgradedMoneyTotal(row);
    UpdateColorAllUpgradeBtns(CurrencyType::gold);
}

void SoldiersUpgradeDisplay::UpdateUnitUpgradedMoneyTotal(int order) {
    SoliderUpgradeView& view = *listSolidersUpgrade[order];
    const SoldierLevelsOffer offer = Offer({view.id, RealNumberSoldierUpLevel(view.id)});
    view.SetForSale(offer.levels > 0);
    // A kind with nothing left to buy shows the maxed text, and its stored prices are left alone
    // because the button is hidden.
    if (offer.levels == 0) return;
    totalGoldUpgrade[view.id] = offer.total;
    realGoldUpgrade[view.id] = offer.price;
    view.SetPrice(offer.price.DisplayNumber());
}

void SoldiersUpgradeDisplay::UpdateColorUpgradeBtn(int order) {
    SoliderUpgradeView& view = *listSolidersUpgrade[order];
    view.SetAffordable(UserAssetManager::Instance->CanPay({CurrencyType::gold, realGoldUpgrade[view.id]}));
}

void SoldiersUpgradeDisplay::UpdateColorAllUpgradeBtns(CurrencyType currencyType) {
    // Soldier levels cost only gold, so changes in other currencies cannot affect these buttons.
    if (currencyType != CurrencyType::gold) return;
    for (int row = 0; row < soldiersAmount; ++row) UpdateColorUpgradeBtn(row);
}

void SoldiersUpgradeDisplay::UpdateAllLevels() {
    for (int row = 0; row < soldiersAmount; ++row) listSolidersUpgrade[row]->UpdateLevel();
}

void SoldiersUpgradeDisplay::OnClickUpgradeBtn(int order) {
    SoliderUpgradeView& view = *listSolidersUpgrade[order];
    // The number of levels is worked out again at the tap, so it follows the current level and
    // multiplier.
    const UpgradeSoldierLevels action{view.id, RealNumberSoldierUpLevel(view.id)};
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    view.PlayUpgradeEffect();
    view.UpdateLevel();
    // Only this row's price has moved, but the gold spent may have put other rows out of reach, so
    // all of them are recoloured.
    UpdateUnitUpgradedMoneyTotal(order);
    UpdateColorAllUpgradeBtns(CurrencyType::gold);
}

}  // namespace wk
