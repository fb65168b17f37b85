/*
 * Checks and carries out what the player asks of a tech card. Each Execute repeats its Check,
 * because the card may have started, ended or been sold since the dialog opened; a refused action
 * changes nothing and is not reported. Otherwise the type's engine does the work, and
 * PlayerActions is told afterwards.
 */
#include "city/tech/tech_card_actions.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "city/tech/tech_data_manager.hpp"

namespace wk {
namespace {

RunTechTypeManager& EngineOf(CardTechType type) { return TechDataManager::Instance->EngineOf(type); }

bool IsStored(const std::shared_ptr<TechCardStore>& card) {
    // Compares pointers, so another card with the same figures does not count. Null is simply not
    // stored.
    return card && std::ranges::count(EngineOf(card->techData->techType).listStoredTechCards, card) > 0;
}

}  // namespace

Refusal Check(const UseTechCard& action) {
    if (!IsStored(action.card)) return Refusal::locked;
    if (EngineOf(action.card->techData->techType).isActive[Index(action.card->techData->level)]) return Refusal::busy;
    return {};
}

void Execute(const UseTechCard& action) {
    if (Check(action)) return;
    const CardTechType type = action.card->techData->techType;
    EngineOf(type).UseCard(action.card);
    PlayerActions::Tell({PlayerActionKind::useTechCard, Index(type)});
}

Refusal Check(const StopTechCard& action) {
    const auto& running = EngineOf(action.type).runningTechCards;
    const bool isRunning =
        action.card && action.level >= 0 && action.level < std::ssize(running) && running[action.level] == action.card;
    return isRunning ? Refusal() : Refusal::locked;
}

void Execute(const StopTechCard& action) {
    if (Check(action)) return;
    EngineOf(action.type).StopCard(action.level);
    PlayerActions::Tell({PlayerActionKind::stopTechCard, Index(action.type)});
}

Refusal Check(const SellTechCard& action) { return IsStored(action.card) ? Refusal() : Refusal::locked; }

int Execute(const SellTechCard& action) {
    if (Check(action)) return 0;
    const TechCard& card = *action.card->techData;
    // Priced before the removal; the action's own pointer keeps the card alive throughout.
    const int diamonds = card.DiamondForSellCard();
    EngineOf(card.techType).RemoveStoredCard(action.card);
    UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::diamond, diamonds});
    PlayerActions::Tell({PlayerActionKind::sellTechCard, Index(card.techType)});
    return diamonds;
}

}  // namespace wk
