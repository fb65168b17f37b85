/*
 * Checks, pays for and settles a spin in one call, before any reel turns. A win is credited and
 * held at once and stays in SlotMachinePrize::waiting, which blocks further spins until it is
 * cleared.
 */
#include "events/slots/spin_slot_machine.hpp"

#include <utility>

#include "chat/connection/photon_chat_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {

void SlotMachinePrize::CountWin() {
    // The flag is set before the win is told, so a second call, such as Drop after the reels have
    // stopped, tells nothing.
    if (!waiting || std::exchange(waiting->isCounted, true)) return;
    PlayerActions::Tell({PlayerActionKind::winSlotMachine, waiting->row});
}

SlotMachineOffer Offer(const SpinSlotMachine& action) {
    return {StakeOf(action.option, UserAssetManager::Instance->Balance(CurrencyType::gold))};
}

Refusal Check(const SpinSlotMachine& action) {
    if (SlotMachinePrize::Waiting()) return Refusal::busy;
    const SlotMachineOffer offer = Offer(action);
    for (const Currency& price :
         {Currency{CurrencyType::gold, offer.stake}, Currency{CurrencyType::diamond, offer.diamonds}})
        if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

SlotMachineSpun Execute(const SpinSlotMachine& action) {
    // A refused spin returns the defaults, no win and no prize, and takes no payment.
    if (Check(action)) return {};
    // Taken before paying, because the stake follows the balance: with 1000 gold, option 2 stakes
    // 800, but asked again afterwards it would give 160.
    const SlotMachineOffer offer = Offer(action);
    const std::array price{Currency{CurrencyType::gold, offer.stake}, Currency{CurrencyType::diamond, offer.diamonds}};
    UserAssetManager::Instance->SubtractCurrenciesUser(price, false, false);

    int& spins = TechDataManager::Instance->data.numberSpinSlotMachine;
    // Must be read before the count goes up.
    const bool isFirstSpin = spins == 0;
    SlotMachineSpun spun{.draw = RandomResult(isFirstSpin), .stake = offer.stake};
    ++spins;
    PlayerActions::Tell({PlayerActionKind::spinSlotMachine, action.option});
    if (!SlotMachineTable::IsWin(spun.draw.result)) return spun;

    const int row = spun.draw.result;
    const Number gold = PrizeOf(row, offer.stake);
    spun.prize = WaitingSlotPrize{row, gold, MoneyEffect::Instance->CreditAndHold({CurrencyType::gold, gold})};
    SlotMachinePrize::waiting = spun.prize;
    // The first spin's win is a gift, not luck, so nobody hears of it.
    if (!isFirstSpin) PhotonChatManager::SendInforSlotMachineToPublicChannel(row);
    return spun;
}

}  // namespace wk
