/*
 * Pays out a full reward track once. The reward flag is the guard: PassSignal raises it at the
 * milestone and the claim lowers it before the rest starts, so a second claim is refused and gets
 * an empty list.
 */
#include "rescue/scene/claim_rescue_track.hpp"

#include <memory>

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

constexpr int kSecondTrackPackage = 68;
constexpr int kThirdTrackPackage = 24;

CardList TrackRewards(int track) {
    if (track == 0) return {std::make_shared<HeavyTankCard>(ToFloat(BattleDataManager::Instance->GetRandomTankR()))};
    return CardPackage::GetTotalCardsInPackage(track == 1 ? kSecondTrackPackage : kThirdTrackPackage);
}

}  // namespace

Refusal Check(const ClaimRescueTrack& action) {
    // The range is tested first because the track is used as an index afterwards.
    if (action.track < 0 || action.track >= HeroRescueDataManager::kTrackCount) return Refusal::locked;
    if (!HeroRescueDataManager::Instance->data.GetHasReward(action.track)) return Refusal::busy;
    return {};
}

CardList Execute(const ClaimRescueTrack& action) {
    if (Check(action)) return {};
    HeroRescueDataManager& rescue = *HeroRescueDataManager::Instance;
    rescue.data.SetHasReward(action.track, false);
    // The count stays at its milestone during the rest, which keeps PassSignal from filling the
    // track until the clock ends.
    rescue.StartResetRewardProcess(action.track, true);
    PlayerActions::Tell({PlayerActionKind::claimRescueTrack, action.track});
    return TrackRewards(action.track);
}

}  // namespace wk
