/*
 * Spends five free turns at once and sends the cards straight to the reveal. They never pass
 * through TreasurePrizes, so a spin that waits there is left as it is.
 */
#include "events/treasure/quick_spin_treasure.hpp"

#include "city/tech/tech_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {

Refusal Check(const QuickSpinTreasure& /*action*/) {
    if (TechDataManager::Instance->data.freeTurnsToSpin < LuckyTreasureTable::quickSpinNumb) return Refusal::locked;
    return {};
}

std::vector<CardPtr> Execute(const QuickSpinTreasure& action) {
    if (Check(action)) return {};
    TechDataManager::Instance->DecreaseSpinTurn(LuckyTreasureTable::quickSpinNumb);
    std::vector<CardPtr> cards;
    for (int card = 0; card < LuckyTreasureTable::quickSpinNumb; ++card) cards.push_back(GetFreeRandomCard());
    GetCardPanel::Instance->ShowCard(cards);
    for (const CardPtr& card : cards)
        PlayerActions::Tell({PlayerActionKind::showTreasurePrize, Index(GetMissionName(*card))});
    // The 1 stands for a free spin, as in SpinFreeTreasure, and the five spins are told in one
    // message.
    PlayerActions::Tell({PlayerActionKind::spinTreasure, 1, LuckyTreasureTable::quickSpinNumb});
    return cards;
}

}  // namespace wk
