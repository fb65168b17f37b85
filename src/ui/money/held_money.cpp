/*
 * Keeps amounts under ids, along with what is left of each, and sums the rest by currency type. An
 * unknown id changes nothing, and Of answers it with an empty Currency.
 */
#include "ui/money/held_money.hpp"

#include <algorithm>

#include "engine/math/scalar.hpp"

namespace wk {

HeldMoney::Id HeldMoney::Hold(Currency currency) {
    // Copied before `currency` is moved into the entry.
    Number left = currency.amount;
    holds.push_back({++lastId, std::move(currency), std::move(left)});
    return lastId;
}

void HeldMoney::Trim(Id id, const Number& most) {
    if (Entry* entry = Find(id); entry && entry->left > most) entry->left = most;
}

// Shares come out equal if coinsToCome counts down: of 12 with 3 to come, 4 go and leave 8, then 4
// of 8, and the last call removes the hold with whatever rounding left.
void HeldMoney::LetGoShare(Id id, int coinsToCome) {
    Entry* entry = Find(id);
    if (!entry) return;
    if (coinsToCome <= 1) return LetGo(id);
    entry->left.SubtractSelf(entry->left.Divide(ToFloat(coinsToCome)));
}

void HeldMoney::LetGo(Id id) {
    std::erase_if(holds, [id](const Entry& entry) { return entry.id == id; });
}

Currency HeldMoney::Of(Id id) const {
    const Entry* entry = Find(id);
    return entry ? entry->currency : Currency{};
}

Number HeldMoney::Held(CurrencyType type) const {
    Number held;
    for (const Entry& entry : holds)
        if (entry.currency.type == type) held.AddNumberSelf(entry.left);
    return held;
}

HeldMoney::Entry* HeldMoney::Find(Id id) {
    const auto found = std::ranges::find(holds, id, &Entry::id);
    return found == holds.end() ? nullptr : &*found;
}

const HeldMoney::Entry* HeldMoney::Find(Id id) const { return const_cast<HeldMoney*>(this)->Find(id); }

}  // namespace wk
