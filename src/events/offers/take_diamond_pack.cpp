/*
 * Grants a diamond pack in a fixed order: the pack is checked, its amount read, the money credited
 * under a hold, and the first grant marked before the action is told.
 */
#include "events/offers/take_diamond_pack.hpp"

#include "foundation/prefs/player_prefs_manager.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {

Number Offer(const TakeDiamondPack& action) { return DiamondsOf(action.order); }

Refusal Check(const TakeDiamondPack& action) { return IsDiamondPack(action.order) ? Refusal{} : Refusal::locked; }

DiamondPackTaken Execute(const TakeDiamondPack& action) {
    if (Check(action)) return {};
    // Both values are read before the grant is marked below, so they describe the pack as offered.
    DiamondPackTaken taken{.diamonds = Offer(action),
                           .wasFirstGrant = BonusOf(action.order) == DiamondBonus::firstGrant};
    taken.hold = MoneyEffect::Instance->CreditAndHold({CurrencyType::diamond, taken.diamonds});
    if (taken.wasFirstGrant) PlayerPrefsManager::SetDiamondPackGranted(action.order, true);
    PlayerActions::Tell({PlayerActionKind::takeDiamondPack, action.order, taken.diamonds.IntValue()});
    return taken;
}

}  // namespace wk
