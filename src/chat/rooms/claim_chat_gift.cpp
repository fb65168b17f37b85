/*
 * Hands out the waiting gift: Execute checks the flag, clears it, draws one package from a fixed
 * list, reports it and returns its cards.
 */
#include "chat/rooms/claim_chat_gift.hpp"

#include <array>

#include "chat/rooms/chat_data_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

constexpr std::array kGiftPackages{2, 21, 53, 54};

}  // namespace

Refusal Check(const ClaimChatGift&) { return ChatDataManager::Instance->hasGift ? Refusal() : Refusal::locked; }

CardList Execute(const ClaimChatGift& action) {
    if (Check(action)) return {};
    // Cleared before the draw, so a second claim is refused and gets an empty list.
    ChatDataManager::Instance->hasGift = false;
    const int package = Master::RandomInList(kGiftPackages);
    PlayerActions::Tell({PlayerActionKind::claimChatGift, package});
    return CardPackage::GetTotalCardsInPackage(package);
}

}  // namespace wk
