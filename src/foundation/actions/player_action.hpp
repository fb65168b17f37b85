// What the player did. Each action tells it once, after it has changed the records; the game's counters (missions,
// records, companions' progress, analytics) listen here, so that no screen and no other manager calls them to count.
#pragma once

#include "engine/core/event.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

// Each kind says what its detail and amount are. Append; the values are never stored.
enum class PlayerActionKind {
    upgradeFactoryLevels,  // detail: the FactoryUpgrade row; amount: levels
    mineDiamonds,          // diamonds the mines gave, by product or by milestone; amount: diamonds
};

struct PlayerAction {
    PlayerActionKind kind;
    int detail = 0;
    int amount = 1;
};

// Why an action will not run. The screen shows it; nothing has changed.
struct Refusal {
    enum Kind { none, shortage, locked, maxed, busy };

    Refusal() = default;
    Refusal(Kind kind) : kind(kind) {}  // NOLINT: `return Refusal::maxed;` reads best
    static Refusal Shortage(Currency price) {
        Refusal refusal(shortage);
        refusal.missing = std::move(price);
        return refusal;
    }

    explicit operator bool() const { return kind != none; }

    Kind kind = none;
    Currency missing;  // with a shortage: the price that cannot be paid
};

class PlayerActions {
public:
    static inline Event<const PlayerAction&> OnPlayerAction;

    // Also asks for the save file to be written at the end of the frame, so that a kill loses nothing.
    static void Tell(PlayerAction action);
};

}  // namespace wk
