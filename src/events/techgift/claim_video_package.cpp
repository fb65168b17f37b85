/*
 * Decides whether a video package can be claimed and carries the claim out: the cooldown starts,
 * the cards are granted, then the claim is reported. One range test guards every use of the
 * package order as an index.
 */
#include "events/techgift/claim_video_package.hpp"

#include "city/tech/tech_data_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr std::array<std::string_view, kVideoPackages> kAnalyticsNames{"spin_turn_card", "SSR_tech_card"};

// Both limits count: with a single row in the remote table, order 1 is refused although
// kVideoPackages is 2.
bool IsPackage(int order) {
    return order >= 0 && order < kVideoPackages &&
           order < std::ssize(PullSourceManager::commonData.listVideoRewardPgDatas);
}

}  // namespace

CardList VideoPackageCards(int packageOrder) {
    if (!IsPackage(packageOrder)) return {};
    const int id = PullSourceManager::commonData.listVideoRewardPgDatas[packageOrder].cardPackageId;
    return CardPackage::GetTotalCardsInPackage(id);
}

Refusal Check(const ClaimVideoPackage& action) {
    if (!IsPackage(action.packageOrder)) return Refusal::locked;
    if (TechDataManager::Instance->data.cdPackageVR[action.packageOrder] > 0) return Refusal::busy;
    return {};
}

VideoPackageClaimed Execute(const ClaimVideoPackage& action) {
    // Checked again here, so a claim on a cooling package returns empty lists and grants nothing.
    if (Check(action)) return {};
    const int order = action.packageOrder;
    TechDataManager& tech = *TechDataManager::Instance;
    tech.data.cdPackageVR[order] = PullSourceManager::commonData.listVideoRewardPgDatas[order].adsCd;
    tech.CoolDownVideoRewardPack(order);
    VideoPackageClaimed claimed{.cards = VideoPackageCards(order)};
    // A null card still adds an empty entry, which keeps shows and cards matched by index.
    for (const CardPtr& card : claimed.cards) claimed.shows.push_back(card ? card->Grant(1) : CardShow());
    GAManager::TrackGetVideoPackageReward(kAnalyticsNames[order]);
    PlayerActions::Tell({PlayerActionKind::claimVideoPackage, order});
    return claimed;
}

}  // namespace wk
