/*
 * Draws one soldier row and changes its look on request, while prices, limits and purchases are
 * decided by the owning tab. Setup binds the row to a soldier id, which UpdateLevel then uses to
 * read the saved level, so Setup has to come first.
 */
#include "battle/barrack/solider_upgrade_view.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/heavy_tank_star_view.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

// Whole-number division groups the kinds by three: ids 0 to 2 give star tier 0, 3 to 5 give 1, and
// 6 to 8 give 2.
constexpr int kKindsPerStar = 3;
constexpr float kTextLeft = 236;

}  // namespace

void SoliderUpgradeView::OnBuild() {
    kit::Panel(node(), "Bg", at::Fill(), kit::Surface::Row);
    Node& frame = kit::Panel(node(), "avatarFrame", at::Left(112, 0, 156, 156), kit::Surface::Well).node();
    avatar = kit::Picture(frame, "avatar", at::Fill(4));
    inforBtn = kit::IconButton(node(), "inforBtn", at::Left(178, 50, 66, 66), "Icon/info");
    // The pivot at the left edge makes kTextLeft the place where the text starts, not its middle.
    tierAndName =
        kit::Words(node(), "tierAndName", at::Left(kTextLeft, 34, 500, 60).Pivot(0, 0.5f), kit::Ink(44).Left());
    starView = node().AddChild("starView", at::Left(kTextLeft + 70, -36, 140, 46)).Add<HeavyTankStarView>();
    Node& pill = kit::Panel(node(), "pill", at::Left(kTextLeft + 250, -36, 170, 58), kit::Surface::Pill).node();
    levelText = kit::Words(pill, "levelText", at::Fill(8, 0, 8, 2), kit::Outlined(36));

    upgradedBtn = kit::PriceButton(node(), "upgradedBtn", at::Right(-150, 0, 264, 148), ButtonTone::Gold,
                                   "Card/small_gold", {"barrack", "upgrade"});
    // Shares the upgrade button's place and width, so the two must not be visible together;
    // SetForSale shows exactly one of them.
    maxedText = kit::Words(node(), "maxedText", at::Right(-150, 0, 264, 140),
                           kit::Ink(40).Wrapped().Tinted(palette::kDarkGreen), {"barrack", "maxed"})
                    .node();
    upgradeEffectPos = node().AddChild("upgradeEffectPos", at::Right(-150, 0));
}

void SoliderUpgradeView::Setup(int soldierId) {
    id = soldierId;
    // InitPanel may have hidden this row on an earlier pass, so it is switched on again.
    node().SetActive(true);
    starView->SetupTierStar(id / kKindsPerStar);
    avatar->sprite = LoadSource::AvaSoliders(id);
    const SoldierStats& stats = BattleDataManager::Instance->GetSoliderStats(id);
    // Ids count from 0 but the player sees tiers from 1. The name is added afterwards, as a second
    // piece of the same text.
    tierAndName->SetText("battle", "tier solider", {std::to_string(id + 1)});
    tierAndName->AddText({"names", stats.nameArmy, {}, " "});
    UpdateLevel();
}

void SoliderUpgradeView::UpdateLevel() {
    const int level = BattleDataManager::Instance->data.listUpgradedSolidersLevel[id];
    // Saved levels start at 0 and are shown one higher, so a saved 4 reads as 5.
    levelText->SetText("battle", "level solider", {std::to_string(level + 1)});
}

void SoliderUpgradeView::SetPrice(const std::string& price) { upgradedBtn->price->SetText(price); }

void SoliderUpgradeView::SetForSale(bool hasLevelsLeft) {
    upgradedBtn->SetActive(hasLevelsLeft);
    maxedText->SetActive(!hasLevelsLeft);
}

void SoliderUpgradeView::SetAffordable(bool isAffordable) {
    // Only the colour changes. The button still takes clicks, and a tap without enough gold is
    // answered by the refusal from Check.
    upgradedBtn->face->color = isAffordable ? kWhite : GameController::notEnoughMoneyColorBtn;
}

void SoliderUpgradeView::PlayUpgradeEffect() {
    // The effect plays at a node with the same offset as the upgrade button, so it appears over
    // the button.
    NoticeEffectManager::Instance->SetUpgradeEffect(*upgradeEffectPos, MainMenuControl::Instance->upgradeEffect2);
    DOTweenManager::ScaleBlinkEffect(levelText->node());
}

}  // namespace wk
