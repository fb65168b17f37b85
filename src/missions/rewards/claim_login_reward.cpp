/*
 * Decides whether a box of the login calendar can be claimed, and carries the claim out. The box's
 * status alone tells a first claim from a second, and Execute moves it on by one step after
 * showing the cards.
 */
#include "missions/rewards/claim_login_reward.hpp"

#include "city/buffs/buff_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

auto& Days() { return DailyRewardDataManager::Instance->data.dailyStatus; }

}  // namespace

CardList LoginRewardCards() {
    CardList cards = CardPackage::GetTotalCardsInPackage(PullSourceManager::commonData.dailyRewardId);
    for (const CardPtr& card : cards) {
        const auto* money = dynamic_cast<const CurrencyCard*>(card.get());
        // The cast gives null for a card that is not currency. The bonus is added, not multiplied:
        // a coefficient of 1 with a bonus of 0.5 becomes 1.5.
        if (money && money->currencyType == CurrencyType::diamond)
            card->coefficientValue += BuffManager::IncreaseRewardValueBenefit.GetBuffTotal();
    }
    return cards;
}

// An empty Refusal means yes. The day is not compared with today, so callers must hold back later
// boxes themselves.
Refusal Check(const ClaimLoginReward& action) {
    if (action.day < 0 || action.day >= std::ssize(Days())) return Refusal::locked;
    const int status = Days()[action.day];
    if (action.isTheFirstReceive) return status == DailyRewardData::kNotTaken ? Refusal() : Refusal::maxed;
    if (status == DailyRewardData::kTaken) return {};
    return status == DailyRewardData::kTakenTwice ? Refusal::maxed : Refusal::locked;
}

void Execute(const ClaimLoginReward& action) {
    // Checked again here, so a refused claim neither shows cards nor changes the status.
    if (Check(action)) return;
    GetCardPanel::Instance->ShowCard(LoginRewardCards());
    Days()[action.day] = action.isTheFirstReceive ? DailyRewardData::kTaken : DailyRewardData::kTakenTwice;
    PlayerActions::Tell({PlayerActionKind::claimLoginReward, action.day});
}

}  // namespace wk
