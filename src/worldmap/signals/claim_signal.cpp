/*
 * Carries out two player actions on the radar: claiming a done signal and buying turns for
 * diamonds. For each, Check says why it can't be done, and an empty Refusal means it can. Execute
 * asks Check again itself, so a refused action changes nothing, and it reports to PlayerActions
 * last, after the change is made.
 */
#include "worldmap/signals/claim_signal.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/signals/signal_dialog.hpp"

namespace wk {
namespace {

BattleDataManager& Army() { return *BattleDataManager::Instance; }

bool IsOnRadar(const BattleDataManager::Signal& signal) {
    return signal && std::ranges::find(Army().data.signalDatas, signal) != Army().data.signalDatas.end();
}

}  // namespace

Refusal Check(const ClaimSignal& action) {
    // This test comes first because it also turns away an empty handle, which the next line would
    // dereference.
    if (!IsOnRadar(action.signal)) return Refusal::maxed;
    return action.signal->isDone ? Refusal() : Refusal::locked;
}

// The board is filled again, so that it grants this signal's reward whatever it showed before.
void Execute(const ClaimSignal& action) {
    if (Check(action)) return;
    // A copy, because the type and rarity are still read after the signal has left the radar.
    const BattleData::SignalData signal = *action.signal;
    // The dialog's own board does the granting, so the dialog must exist even when the claim comes
    // from elsewhere.
    RewardsView& board = *Dialog::SignalDialogI->rewardsView;
    board.SetupRewards(BattleDataManager::SignalRewardCards(signal.diffLevel), false, false);
    board.ClaimAllReward(1);
    Army().RemoveSignalDataOnRadar(action.signal);
    PlayerActions::Tell({PlayerActionKind::claimSignal, Index(signal.type), signal.diffLevel});
}

Currency Offer(const BuySignalTurns&) { return {CurrencyType::diamond, BattleDataManager::buySignalRadarDiamond}; }

Refusal Check(const BuySignalTurns& action) {
    if (Army().signalRadarDataControl.CurrentTurn() >= BattleDataManager::maxSignalRadar) return Refusal::maxed;
    return UserAssetManager::Instance->CanPay(Offer(action)) ? Refusal() : Refusal::Shortage(Offer(action));
}

void Execute(const BuySignalTurns& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    Army().signalRadarDataControl.BuyFull();
    PlayerActions::Tell({PlayerActionKind::buySignalTurns});
}

}  // namespace wk
