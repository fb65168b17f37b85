/*
 * Prices, checks and carries out one spin. Offer picks the currency, Check asks whether it can be
 * paid, and Execute goes through both again before it pays, draws a sector, credits its points and
 * tells the action.
 */
#include "events/wheel/spin_noel_wheel.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "missions/events/event_data_manager.hpp"

namespace wk {
namespace {

using Noel = EventDataManager::NoelEventStats;

}  // namespace

NoelWheelOffer Offer(const SpinNoelWheel& /*action*/) {
    if (EventDataManager::Instance->data.noelWheelData.snowFlakesPoint >= Noel::snowPerSpin)
        return {.snowFlakes = Noel::snowPerSpin};
    return {.diamonds = Noel::diamondPerSpin};
}

Refusal Check(const SpinNoelWheel& action) {
    const NoelWheelOffer offer = Offer(action);
    // Snowflakes need no further check, since Offer names them only when enough are held.
    if (offer.snowFlakes > 0) return {};
    const Currency price{CurrencyType::diamond, offer.diamonds};
    return UserAssetManager::Instance->CanPay(price) ? Refusal{} : Refusal::Shortage(price);
}

NoelWheelSpun Execute(const SpinNoelWheel& action) {
    if (Check(action)) return {};
    const NoelWheelOffer offer = Offer(action);
    if (offer.snowFlakes > 0)
        EventDataManager::Instance->ChangeSnowFlakes(-offer.snowFlakes);
    else
        UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::diamond, offer.diamonds}, false, false);

    const int sector = EventDataManager::RandomSpin();
    const NoelWheelSpun spun{sector, Noel::spinResult[sector]};
    int& points = EventDataManager::Instance->data.noelWheelData.currentPoint;
    points = std::max(0, points + spun.points);
    // Told last, because the listeners and the save it asks for must find the records already
    // changed.
    PlayerActions::Tell({PlayerActionKind::spinNoelWheel, spun.sector, spun.points});
    return spun;
}

}  // namespace wk
