/*
 * Raises a tank's tier at the cost of two others. UpgradeCondition gives the rules for a tier,
 * ListConditionTankForUpgrade the tanks that meet each rule, and UpTierTank carries out the
 * fusion. The caller links these steps, since UpTierTank checks only that the three tanks differ,
 * not that they meet the rules. Positions taken earlier do not hold after a fusion, which removes
 * two tanks and sorts the list.
 */
#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "chat/connection/photon_chat_manager.hpp"
#include "engine/core/fault.hpp"
#include "foundation/analytics/ga_manager.hpp"

namespace wk {
namespace {

constexpr FusionRule Same(int tier) { return {tier, true}; }
constexpr FusionRule Any(int tier) { return {tier, false}; }

constexpr int kFirstFusedTier = 2;
// Indexed by tier less kFirstFusedTier: a tank of tier 7 reads entry 5 and needs a tier 5 of its
// own kind and any tier 6.
constexpr FusionRules kRulesByTier[] = {
    {Same(2), Same(2)},  // tier 2
    {Same(3), Same(3)},  // 3
    {Same(4), Any(4)},   // 4
    {Any(5), Any(5)},    // 5
    {Same(5), Any(5)},   // 6
    {Same(5), Any(6)},   // 7
    {Same(5), Any(7)},   // 8
    {Same(5), Any(8)},   // 9
    {Same(5), Any(9)},   // 10
    {Same(5), Same(5)},  // 11
    {Same(5), Same(5)},  // 12
    {Same(5), Same(5)},  // 13
    {Same(5), Any(10)},  // 14
};

}  // namespace

std::optional<FusionRules> BattleDataManager::UpgradeCondition(int currentTier) {
    if (currentTier < kFirstFusedTier || currentTier >= kFirstFusedTier + std::ssize(kRulesByTier)) return std::nullopt;
    return kRulesByTier[currentTier - kFirstFusedTier];
}

// The two lists are built independently, so one tank can stand in both when the rules overlap, as
// at tier 5. The tier has to match exactly; a higher one does not count.
std::array<std::vector<TankPosition>, 2> BattleDataManager::ListConditionTankForUpgrade(TankPosition inforListOrder,
                                                                                        const FusionRules& condition) {
    const int kind = TankAt(inforListOrder).data->id;
    const auto candidates = [&](const FusionRule& rule) {
        std::vector<TankPosition> positions;
        for (int i = 0; i < std::ssize(listAllInforOfHeavyTank); ++i) {
            const HeavyTankData& tank = *listAllInforOfHeavyTank[i].data;
            if (TankPosition{i} != inforListOrder && tank.tier == rule.tier && (!rule.isSameKind || tank.id == kind))
                positions.push_back(TankPosition{i});
        }
        return positions;
    };
    return {candidates(condition[0]), candidates(condition[1])};
}

void BattleDataManager::UpTierTank(TankPosition source, TankPosition material1, TankPosition material2) {
    Require(source != material1 && source != material2 && material1 != material2, "a fusion takes three tanks");
    // This refers into the tank list, so its last use comes before RemoveTank shifts the elements.
    AllInforHeavyTank& fused = TankAt(source);
    ++fused.data->tier;
    fused.UpdateStats();
    if (fused.fullStats.rareLevel > 0)
        PhotonChatManager::SendInforUpgradeHeroToPublicChannel(fused.data->id, fused.data->tier);
    GAManager::TrackUpgradeHeavyTankTier(fused.data->id, fused.data->tier);

    // The later one goes first, so that the earlier keeps its order.
    const auto [earlier, later] = std::minmax({TankAt(material1).order, TankAt(material2).order});
    RemoveTank(later);
    RemoveTank(earlier);
    SortListInforTank();
}

// The tanks behind it move up by one, in the line-up too.
void BattleDataManager::RemoveTank(TankOrder order) {
    data.listHeavyTanksData.erase(data.listHeavyTanksData.begin() + Index(order));

    // The position is looked up by order, so this has to happen before the orders are renumbered
    // below.
    listAllInforOfHeavyTank.erase(listAllInforOfHeavyTank.begin() + Index(PositionOf(order)));
    for (AllInforHeavyTank& tank : listAllInforOfHeavyTank)
        if (tank.order > order) tank.order = TankOrder{Index(tank.order) - 1};

    // The tank leaves the line-up before the others are renumbered; otherwise its follower would
    // take its number and be erased too. Removing order 3 turns {1, 3, 4} into {1, 3}.
    std::erase(data.listOrderHeavyTanksInBattle, Index(order));
    for (int& member : data.listOrderHeavyTanksInBattle)
        if (member > Index(order)) --member;
}

}  // namespace wk
