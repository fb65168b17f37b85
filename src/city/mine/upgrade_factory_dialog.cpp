/*
 * Runs the tier dialog in two forms, one that compares a tier with the next and one that only
 * informs. Setup fills the portraits, the benefit lines and the prices, and remembers the slot
 * from which the prices are read again whenever a currency changes. A click on the improve button
 * passes through Check and Execute, then closes the dialog, and the closing callback leads over to
 * the map, where the factory is rebuilt.
 */
#include "city/mine/upgrade_factory_dialog.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/raise_factory_tier.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/focus/focus_panel_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

constexpr Color kShortOfMoney = Color::Hex(0xFF5A48);  // pure red is lost on the dark plate

const FactoriesStats::FactoryTierStats& StatsOf(int tier) {
    return PullSourceManager::commonData.factoriesStats.tierStats[tier];
}

// Glides to a factory that has risen a tier, and rebuilds it there.
void ShowTierUp(const GoldFactoryControl& view, Ref<FactoryEngine> engine) {
    // The slot is copied out of the view and the engine held by its own reference, so the
    // rebuilding does not read the view again.
    const auto rebuild = [engine, slot = view.orderNumberOfGoldFactory] {
        const auto release = [] {
            FocusPanelManager::Instance->SetOffFocusDarkPanel();
            CameraController::UnLockMoveCamera();
        };
        // With no engine there is nothing to rebuild, yet the camera and the dark panel still have
        // to be released, or the map would stay locked.
        if (!engine) return release();
        GoldMineControl::Instance->UpgradeFactory(*engine, slot, release);
    };
    FullSizePanelManager::Instance->ClosePanel();
    // Paired with the unlock in release, which every path through rebuild has to reach.
    CameraController::LockMoveCamera();
    FocusPanelManager::Instance->SetFocusObject(view.node().WorldPosition(), WhileAlive(&view, rebuild));
}

}  // namespace

void Dialog::OpenUpgradeFactory(Action onSetupDialog, Action onCloseDialog) {
    PlaySound("click_barrack");
    OpenDialog({UpgradeFactoryDialogI, std::move(onSetupDialog), std::move(onCloseDialog)});
}

void UpgradeFactoryDialog::OnCreate() {
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType) {
        // A hidden dialog needs no recolouring, since SetupUpgradeFactory colours the prices
        // itself.
        if (panel->IsActive()) UpdateMoneyColor();
    });
}

void UpgradeFactoryDialog::Portrait::Show(int tier) const {
    picture->sprite = GoldMineUpgradeDisplay::factorySprite(tier);
    badge->sprite = GoldMineUpgradeDisplay::RareBadge(tier);
    name->SetText("gold mine upgrade", "tier name " + std::to_string(tier));
}

void UpgradeFactoryDialog::SetupInforFactory(int tier) {
    SetForm(false);
    factoryAva[0].Show(tier);
    InitBenefitText(tier);
}

// Needs a tier that has a next one, because the second portrait and the benefits read tier + 1.
// The top tier belongs to SetupInforFactory.
void UpgradeFactoryDialog::SetupUpgradeFactory(int tier, int factoryOrder) {
    currentTier = tier;
    // Set before the prices are written below, as Prices takes its slot from here.
    currentSlot = factoryOrder;
    SetForm(true);
    factoryAva[0].Show(tier);
    factoryAva[1].Show(tier + 1);
    InitBenefitText(tier);
    // Passed as first although it speaks of the next tier, so that this line never gets the mark
    // of a new benefit.
    SetActiveText(kNextTier, true, {Number(StatsOf(tier + 1).exploitedGold[0]).DisplayNumber()});
    SetBenefitText(tier + 1, false);

    const bool isReady = Mine::Instance->IsUpgradeAble(factoryOrder);
    requireText->SetActive(!isReady);
    // Depends on the levels alone, not on the purse. A player short of money can still press the
    // button and is then told of the shortage by Check.
    improveBtn->SetInteractable(isReady);
    improveBtn->onClick.Set(GoldMineControl::Instance.Get(), [this, factoryOrder] { OnClickImproveBtn(factoryOrder); });
    if (isReady)
        NoticeEffectManager::Instance->SetNoticeIcon(improveBtn->node());
    else
        NoticeEffectManager::Instance->SetOffNoticeIcon(improveBtn->node());

    for (int i = 0; const Currency& price : Prices()) moneyText[i++]->SetText(price.amount.DisplayNumber());
    UpdateMoneyColor();
}

void UpgradeFactoryDialog::InitBenefitText(int tier) {
    // SetBenefitText skips benefits with a zero rate, so without this sweep the lines and marks of
    // a tier shown earlier would stay.
    for (const Benefit& line : benefitsText) {
        line.root->SetActive(false);
        line.mark->SetActive(false);
    }
    SetActiveText(kPresentTier, true);
    SetBenefitText(tier, true);
}

// Run for the present tier and then for the next over the same lines. A gold rate of 5 that
// becomes 8 ends up showing 8 without a mark; a rate of 0 that becomes 5 brings up a marked line.
void UpgradeFactoryDialog::SetBenefitText(int tier, bool isFirst) {
    using std::to_string;
    const auto& stats = StatsOf(tier);
    if (stats.xGoldRate != 0)
        SetActiveText(kCriticalGold, isFirst, {to_string(stats.xGoldValue), to_string(stats.xGoldRate)});
    if (stats.xDiamondRate != 0)
        SetActiveText(kCriticalDiamond, isFirst, {to_string(stats.xDiamondValue), to_string(stats.xDiamondRate)});
    if (stats.increaseDiamondRate != 0) SetActiveText(kDiamondRate, isFirst, {to_string(stats.increaseDiamondRate)});
    if (stats.increaseDiamondValue != 0) SetActiveText(kDiamondValue, isFirst, {to_string(stats.increaseDiamondValue)});
}

void UpgradeFactoryDialog::SetActiveText(Line order, bool isFirst, std::vector<std::string> listSt) {
    const Benefit& line = benefitsText[order];
    // Has to be asked before the root is switched on below, or no line would ever count as new.
    if (!isFirst && !line.root->IsActive()) line.mark->SetActive(true);
    line.root->SetActive(true);
    line.words->SetText("gold mine upgrade", "benefit " + std::to_string(order), std::move(listSt));
}

// The same Offer that Execute charges, so the price shown is the price paid.
std::array<Currency, 3> UpgradeFactoryDialog::Prices() const { return Offer(RaiseFactoryTier{currentSlot}); }

void UpgradeFactoryDialog::UpdateMoneyColor() {
    for (int i = 0; const Currency& price : Prices())
        moneyText[i++]->color = UserAssetManager::Instance->CanPay(price) ? GameController::textColor : kShortOfMoney;
}

// The tier rises with the payment; the hammering on the map only shows it.
void UpgradeFactoryDialog::OnClickImproveBtn(int factoryOrder) {
    GoldFactoryControl& view = GoldMineControl::Instance->GetFactory(factoryOrder);
    // Taken before the view removes its factory, and handed on to the closing callback.
    const Ref<FactoryEngine> engine = view.factoryEngine;
    if (!engine) return;
    const RaiseFactoryTier action{factoryOrder};
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    view.RemoveFactory();
    Dialog::Instance->OnClickCloseDialog(WhileAlive(&view, [&view, engine] { ShowTierUp(view, engine); }));
}

}  // namespace wk
