/*
 * Draws the rewards of a steal and carries out the actions around it. DrawSteal only adds to the
 * StealLoot that its caller keeps; the player's assets change in the Execute functions. Where an
 * action has a Check, Execute asks it again and does nothing on a refusal. An action that goes
 * through is then told to PlayerActions.
 */
#include "worldmap/visit/steal_source.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/core/random.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

constexpr int kWholePercent = 100;
// Runs parallel to kStealRates, kStealPacks and kStealIcons, so a new entry needs a value in all
// four. Entries 0 and 1 are both gold and differ in their package.
constexpr std::array kStealKinds{StealLootKind::gold, StealLootKind::gold, StealLootKind::diamond,
                                 StealLootKind::potion, StealLootKind::redHeart};

CooldownTurn& Turns() { return BattleDataManager::Instance->stealDataControl; }

// The first card of the entry's package; a table without it draws nothing.
float FirstCardValue(int entry) {
    const CardList cards = CardPackage::GetTotalCardsInPackage(kStealPacks[static_cast<std::size_t>(entry)]);
    return cards.empty() ? 0 : cards.front()->coefficientValue;
}

}  // namespace

// Adds up the rates until the sum passes the draw. The bounds are 70, 88, 90, 95 and 100, so 69
// gives entry 0, 70 gives 1, 89 gives 2 and 95 gives 4. A draw of 100 or more falls to the last
// entry.
int StealEntry(int draw) {
    int upper = 0;
    for (int entry = 0; entry < std::ssize(kStealRates); ++entry) {
        upper += kStealRates[static_cast<std::size_t>(entry)];
        if (draw < upper) return entry;
    }
    return static_cast<int>(kStealRates.size()) - 1;
}

StealDraw DrawSteal(StealLoot& loot) {
    StealDraw draw;
    draw.entry = StealEntry(Random::Range(0, kWholePercent));
    draw.kind = kStealKinds[static_cast<std::size_t>(draw.entry)];
    const float value = FirstCardValue(draw.entry);
    switch (draw.kind) {
        case StealLootKind::gold:
            // For gold the card's value is a coefficient to be turned into an amount; for the
            // other kinds it is the count itself.
            draw.amount = UserAssetManager::GetCurrenciesByCoeff(CurrencyType::gold, value);
            loot.gold.AddNumberSelf(draw.amount);
            break;
        case StealLootKind::diamond:
            draw.amount = ToInt(value);
            loot.diamond += ToInt(value);
            break;
        case StealLootKind::potion:
            draw.amount = ToInt(value);
            loot.potion += ToInt(value);
            break;
        case StealLootKind::redHeart:
            draw.amount = ToInt(value);
            loot.redHeart += ToInt(value);
            break;
    }
    return draw;
}

Refusal Check(const SpendStealTurn&) { return Turns().CurrentTurn() > 0 ? Refusal() : Refusal::locked; }

void Execute(const SpendStealTurn& action) {
    if (Check(action)) return;
    Turns().RemoveTurn();
    PlayerActions::Tell({PlayerActionKind::stealSource});
}

Currency Offer(const BuyStealTurns&) { return {CurrencyType::diamond, BattleDataManager::buyStealDiamond}; }

Refusal Check(const BuyStealTurns& action) {
    // Tested before the price, so a full set is refused even when the player could pay.
    if (Turns().CurrentTurn() >= BattleDataManager::maxSteal) return Refusal::maxed;
    const Currency price = Offer(action);
    return UserAssetManager::Instance->CanPay(price) ? Refusal() : Refusal::Shortage(price);
}

void Execute(const BuyStealTurns& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    Turns().BuyFull();
    PlayerActions::Tell({PlayerActionKind::buyStealTurns});
}

void Execute(const ClaimStealLoot& action) {
    // There is no Check here, so the caller must hand over each loot only once. Kinds with nothing
    // drawn are skipped, yet the claim is told even when the loot is empty.
    const StealLoot& loot = action.loot;
    UserAssetManager& purse = *UserAssetManager::Instance;
    if (loot.gold > Number()) purse.AddCurrenciesUser({CurrencyType::gold, loot.gold});
    if (loot.diamond > 0) purse.AddCurrenciesUser({CurrencyType::diamond, loot.diamond});
    if (loot.potion > 0) purse.AddCurrenciesUser({CurrencyType::potion, loot.potion});
    if (loot.redHeart > 0) BeautyDataManager::Instance->AddBeautyGift(CardBeautyGiftType::redHeart, loot.redHeart);
    PlayerActions::Tell({PlayerActionKind::claimStealLoot, 0, loot.redHeart});
}

}  // namespace wk
