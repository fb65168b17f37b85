/*
 * Works out which bonus a pack has now and how many diamonds it brings. BonusOf decides from the
 * saved grants and the event's state, and both the amount and the label's text go through it, so
 * they agree.
 */
#include "events/offers/diamond_packs.hpp"

#include <fmt/format.h>

#include "events/schedule/onl_events_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"

namespace wk {
namespace {

int PercentOf(DiamondBonus bonus) {
    switch (bonus) {
        case DiamondBonus::firstGrant: return DiamondPackTable::firstGrantPercent;
        case DiamondBonus::xDiamond: return DiamondPackTable::xDiamondPercent;
        case DiamondBonus::none: break;
    }
    // No bonus is 100 percent, which leaves the amount as it is.
    return 100;
}

// Integer arithmetic, so that 1.5 x 150 is 225 exactly.
int WithBonus(int order) {
    // Multiplies before dividing, and the largest product, 20000 x 200 = 4,000,000, fits an int.
    // The order indexes the array unchecked, so callers test it first.
    return DiamondPackTable::diamonds[static_cast<std::size_t>(order)] * PercentOf(BonusOf(order)) / 100;
}

}  // namespace

bool IsDiamondPack(int order) { return order >= 0 && order < DiamondPackTable::kPacks; }

bool IsXDiamondEventRunning() {
    return OnlEventsManager::Instance && OnlEventsManager::Instance->xDiamondEvent.eventState == EventState::InEvent;
}

DiamondBonus BonusOf(int order) {
    // Tested before the event, so it wins: pack 0 brings 300 when both apply, not 225 or 450.
    if (!PlayerPrefsManager::IsDiamondPackGranted(order)) return DiamondBonus::firstGrant;
    return IsXDiamondEventRunning() ? DiamondBonus::xDiamond : DiamondBonus::none;
}

Number DiamondsOf(int order) { return IsDiamondPack(order) ? Number(WithBonus(order)) : Number(); }

std::string BonusInsert(int order) {
    if (!IsDiamondPack(order)) return {};
    const DiamondBonus bonus = BonusOf(order);
    if (bonus == DiamondBonus::none) return {};
    return fmt::format("{}*{}%={}", DiamondPackTable::diamonds[static_cast<std::size_t>(order)], PercentOf(bonus),
                       WithBonus(order));
}

bool HasUngrantedDiamondPack() {
    for (int order = 0; order < DiamondPackTable::kPacks; ++order)
        if (!PlayerPrefsManager::IsDiamondPackGranted(order)) return true;
    return false;
}

}  // namespace wk
