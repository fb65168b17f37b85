/*
 * Sells the council's two kinds of help for diamonds. Each purchase goes from its offer through
 * its check to its execution, so the price shown, tested and paid is the same.
 */
#include "missions/government/buy_quiz_help.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "missions/government/government_data_manager.hpp"

namespace wk {
namespace {

using Quiz = GovernmentDataManager;

Refusal Afford(const Currency& price) {
    return UserAssetManager::Instance->CanPay(price) ? Refusal() : Refusal::Shortage(price);
}

}  // namespace

Currency Offer(const BuyQuizTasks&) { return {CurrencyType::diamond, Quiz::buyTaskDiamond}; }

Currency Offer(const BuyQuizSuggestions&) { return {CurrencyType::diamond, Quiz::buyTaskDiamond}; }

Refusal Check(const BuyQuizTasks& action) {
    // Tested before the price, so a player with full tasks is told that and not of a shortage.
    if (Quiz::Instance->data.currentTask >= Quiz::maxTask) return Refusal::maxed;
    return Afford(Offer(action));
}

Refusal Check(const BuyQuizSuggestions& action) { return Afford(Offer(action)); }

void Execute(const BuyQuizTasks& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    // Goes through the turn control, whose change event refreshes the quiz screen.
    Quiz::Instance->turnDataControl.BuyFull();
    PlayerActions::Tell({PlayerActionKind::buyQuizTasks});
}

void Execute(const BuyQuizSuggestions& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    // Sets the count and does not add to it, so suggestions still left are not carried over.
    Quiz::Instance->data.currentSuggestions = Quiz::suggestionsBuy;
    PlayerActions::Tell({PlayerActionKind::buyQuizSuggestions});
}

}  // namespace wk
