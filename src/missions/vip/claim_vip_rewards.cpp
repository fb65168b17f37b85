/*
 * Decides whether the two VIP rewards can be claimed and carries the claims out. Check returns an
 * empty Refusal when the claim may go on, and each Execute asks it again, so a second call after a
 * claim does nothing. The level reward follows currentVipReward, a row index that moves on with
 * each claim, while the daily one follows the player's present level.
 */
#include "missions/vip/claim_vip_rewards.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

UserAssetData& Player() { return UserAssetManager::Instance->data; }
int Level() { return std::clamp(Player().vip, 0, UserAssetManager::vipMax); }
const std::vector<VIPReward>& Rows() { return PullSourceManager::commonData.vipRewardStats; }
bool IsLeft(int row) { return row >= 0 && row < std::ssize(Rows()); }

}  // namespace

CardList VipLevelRewardCards() {
    const int row = Player().currentVipReward;
    return IsLeft(row) ? CardPackage::GetTotalCardsInPackages(Rows()[row].vipReward) : CardList{};
}

// Throws if the table has no row for the level, so it needs vipMax + 1 rows.
CardList VipDailyRewardCards() { return CardPackage::GetTotalCardsInPackages(Rows().at(Level()).vipDailyReward); }

Refusal Check(const ClaimVipReward&) {
    if (!IsLeft(Player().currentVipReward)) return Refusal::maxed;
    return Player().isGetVipReward ? Refusal::locked : Refusal();
}

void Execute(const ClaimVipReward& action) {
    if (Check(action)) return;
    // Kept before the update moves the index on, so that the action told below names the claimed
    // row.
    const int row = Player().currentVipReward;
    GetCardPanel::Instance->ShowCard(VipLevelRewardCards());
    UserAssetManager::Instance->UpdateDataAfterGetVipReward();
    PlayerActions::Tell({PlayerActionKind::claimVipReward, row});
}

Refusal Check(const ClaimVipDailyReward&) { return Player().isGetVipDailyReward ? Refusal::maxed : Refusal(); }

void Execute(const ClaimVipDailyReward& action) {
    if (Check(action)) return;
    // The view must still hold the daily cards at this point, because they are taken from it and
    // not passed in.
    Dialog::RewardViewDialogI->rewardsView->ClaimAllReward(1);
    UserAssetManager::Instance->SetVipDailyRewardState(false);
    PlayerActions::Tell({PlayerActionKind::claimVipDailyReward, Level()});
}

}  // namespace wk
