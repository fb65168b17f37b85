// The player bets part of their gold and pays the diamond fee to spin the slot machine.
#pragma once

#include <optional>

#include "events/slots/slot_machine_draw.hpp"
#include "foundation/actions/player_action.hpp"
#include "ui/money/held_money.hpp"

namespace wk {

struct SpinSlotMachine {
    int option = 0;  // the bet: 0 to 2
};

struct SlotMachineOffer {
    Number stake;  // in gold
    int diamonds = SlotMachineTable::diamondPrice;
};

// A win that the player has still to claim. Its gold is in the purse already, held off the counter, so that leaving
// the city or quitting mid-spin loses nothing.
struct WaitingSlotPrize {
    int row = 0;
    Number gold;
    HeldMoney::Id hold = 0;
    bool isCounted = false;  // a win counts when the reels stop, not at the press
};

struct SlotMachineSpun {
    SlotDraw draw;
    Number stake;
    std::optional<WaitingSlotPrize> prize;
};

// The win that waits for its claim, for as long as the city lasts.
struct SlotMachinePrize {
    static const std::optional<WaitingSlotPrize>& Waiting() { return waiting; }
    // The reels have stopped: the win counts for the missions, the records and the companions, once. A companion's
    // award that it brings would open over turning reels if it were told at the press.
    static void CountWin();
    // Leaving the city ends only its showing: it has been credited, and is counted now if the reels had not stopped.
    static void Drop() {
        CountWin();
        waiting.reset();
    }

    static inline std::optional<WaitingSlotPrize> waiting;  // the spin and the claim write it
};

SlotMachineOffer Offer(const SpinSlotMachine& action);
// Busy while a prize waits, or a shortage of gold or diamonds.
Refusal Check(const SpinSlotMachine& action);
// Pays the stake and the fee, draws, credits and holds a win, and counts and tells the spin.
SlotMachineSpun Execute(const SpinSlotMachine& action);

}  // namespace wk
