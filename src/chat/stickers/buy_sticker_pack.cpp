/*
 * Sells sticker packs at one price for all; Execute repeats Check, pays what Offer names and then
 * records the pack.
 */
#include "chat/stickers/buy_sticker_pack.hpp"

#include "chat/rooms/chat_data_manager.hpp"
#include "chat/stickers/sticker_packs.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

Currency Offer(const BuyStickerPack&) {
    return {CurrencyType::diamond, Number(PullSourceManager::commonData.stickerPrice)};
}

Refusal Check(const BuyStickerPack& action) {
    // With two packs, 0 and 1 pass while -1 and 2 are locked. The range is tested before ownership
    // and price.
    if (action.pack < 0 || action.pack >= kStickerPackCount) return Refusal::locked;
    if (ChatDataManager::Instance->HasSticker(action.pack)) return Refusal::maxed;
    const Currency price = Offer(action);
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

bool Execute(const BuyStickerPack& action) {
    if (Check(action)) return false;
    // Check has just confirmed that the pack is not owned yet and that the price can be paid.
    UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    ChatDataManager::Instance->data.listStickerPg.push_back(action.pack);
    PlayerActions::Tell({PlayerActionKind::buyStickerPack, action.pack});
    return true;
}

}  // namespace wk
