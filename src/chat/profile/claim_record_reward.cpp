/*
 * Hands out the cards that wait for a record's rank. Check guards both the preview and the claim,
 * and the record's rewardState flag is what makes a reward claimable once.
 */
#include "chat/profile/claim_record_reward.hpp"

#include "missions/data/records_data.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

RecordsData& Records() { return MissionDataManager::Instance->recordData; }

int RankOf(int record) { return Records().recordRanks[static_cast<std::size_t>(record)]; }

}  // namespace

Refusal Check(const ClaimRecordReward& action) {
    if (action.record < 0 || action.record >= RecordsData::kRecordCount) return Refusal::locked;
    // A record needs both a raised flag and a rank of at least 0; a negative rank has earned
    // nothing and could not index the rewards.
    if (!Records().rewardState[static_cast<std::size_t>(action.record)] || RankOf(action.record) < 0)
        return Refusal::maxed;
    return {};
}

CardList RewardOf(const ClaimRecordReward& action) {
    if (Check(action)) return {};
    const auto& rows = PullSourceManager::commonData.recordsStats;
    if (action.record >= std::ssize(rows)) return {};
    const auto& ids = rows[static_cast<std::size_t>(action.record)].idReward;
    // Ranks beyond the table take its last reward: with 3 ids, rank 5 gives min(5, 2) = 2.
    const int rank = std::min(RankOf(action.record), static_cast<int>(ids.size()) - 1);
    return CardPackage::GetTotalCardsInPackage(ids[static_cast<std::size_t>(rank)]);
}

CardList Execute(const ClaimRecordReward& action) {
    if (Check(action)) return {};
    // The cards are read before the flag falls, because RewardOf runs Check and would come back
    // empty afterwards.
    CardList cards = RewardOf(action);
    Records().rewardState[static_cast<std::size_t>(action.record)] = false;
    PlayerActions::Tell({PlayerActionKind::claimRecordReward, action.record, RankOf(action.record)});
    return cards;
}

}  // namespace wk
