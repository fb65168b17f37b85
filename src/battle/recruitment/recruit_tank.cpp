/*
 * Charges for a random heavy tank, makes its card and moves the luck; a refused action returns
 * null with nothing charged.
 */
#include "battle/recruitment/recruit_tank.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "city/assets/user_asset_manager.hpp"

namespace wk {

Refusal Check(const RecruitTank& action) {
    // Tested before the price is looked up, since the payment is used as an index.
    if (action.payment < 0 || action.payment >= std::ssize(recruitedPrice)) return Refusal::locked;
    const Currency& price = recruitedPrice[action.payment];
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

CardPtr Execute(const RecruitTank& action) {
    if (Check(action)) return nullptr;
    UserAssetManager::Instance->SubtractCurrenciesUser(recruitedPrice[action.payment], false, false);
    BattleDataManager& army = *BattleDataManager::Instance;
    const int id = army.GetRandomIdTank();
    auto card = std::make_shared<HeavyTankCard>(ToFloat(id));
    float& luck = army.data.luckyPoint;
    // A card of level index 0 takes 9.5 to 10 and leaves 10 at 10; a higher one sets the luck to
    // 0.
    luck = Index(card->level) == 0 ? std::min(luck + luckyPointIncrease, luckyPointMax) : 0;
    PlayerActions::Tell({PlayerActionKind::recruitTank, id});
    return card;
}

}  // namespace wk
