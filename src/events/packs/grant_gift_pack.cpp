/*
 * Turns a pack's order into cards: it ends the pack's countdown, builds the cards, passes them to
 * the reveal panel and tells the action.
 */
#include "events/packs/grant_gift_pack.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/data/beauty_card.hpp"
#include "events/packs/gift_package_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

constexpr int kRareTanks = 1;

// The tech card pack takes its whole card package. The other pack holds a heavy tank, plus a
// companion if the collection still yields one, so it may be a single card.
CardList PackCards(int order) {
    if (order == GiftPackageManager::kTechCardPack)
        return CardPackage::GetTotalCardsInPackage(GiftPackageManager::kTechCardPackage);
    CardList cards{
        std::make_shared<HeavyTankCard>(ToFloat(BattleDataManager::Instance->RandomHeavyTankType(kRareTanks)))};
    if (const auto beauty = BeautyDataManager::Instance->RandomBestBeauty())
        cards.push_back(std::make_shared<BeautyCard>(ToFloat(*beauty)));
    return cards;
}

}  // namespace

Refusal Check(const GrantGiftPack& action) {
    return action.order >= 0 && action.order < GiftPackageManager::kPacks ? Refusal{} : Refusal::locked;
}

CardList Execute(const GrantGiftPack& action) {
    if (Check(action)) return {};
    // Also clears the stored time, so that a granted pack does not resume at the next start.
    GiftPackageManager::Instance->StopGiftPack(action.order);
    CardList cards = PackCards(action.order);
    GetCardPanel::Instance->ShowCard(cards);
    PlayerActions::Tell({PlayerActionKind::grantGiftPack, action.order});
    return cards;
}

}  // namespace wk
