/*
 * Toggles one heavy tank in the saved battle line-up, with Execute relying on Check to turn away a
 * bad request before anything changes.
 */
#include "battle/barrack/change_line_up.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"

namespace wk {
namespace {

bool IsInLineUp(TankOrder order) {
    return std::ranges::count(BattleDataManager::Instance->data.listOrderHeavyTanksInBattle, Index(order)) > 0;
}

}  // namespace

Refusal Check(const ChangeLineUp& action) {
    const BattleData& data = BattleDataManager::Instance->data;
    if (Index(action.order) < 0 || Index(action.order) >= std::ssize(data.listHeavyTanksData)) return Refusal::locked;
    // Only joining needs a free slot. With 3 slots and 3 tanks in, a member may still leave, but a
    // fourth is refused.
    if (!IsInLineUp(action.order) && std::ssize(data.listOrderHeavyTanksInBattle) >= data.slotHeavyTanks)
        return Refusal::maxed;
    return {};
}

bool Execute(const ChangeLineUp& action) {
    // A refusal returns false just as leaving does, so a caller that must tell them apart runs
    // Check first.
    if (Check(action)) return false;
    std::vector<int>& lineUp = BattleDataManager::Instance->data.listOrderHeavyTanksInBattle;
    const bool isJoining = !IsInLineUp(action.order);
    if (isJoining)
        lineUp.push_back(Index(action.order));
    else
        std::erase(lineUp, Index(action.order));
    PlayerActions::Tell({PlayerActionKind::changeLineUp, Index(action.order), isJoining ? 1 : 0});
    return isJoining;
}

}  // namespace wk
