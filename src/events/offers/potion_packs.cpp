#include "events/offers/potion_packs.hpp"

#include "events/schedule/onl_events_manager.hpp"

namespace wk {
// Even packs lead with 1 and odd ones with 50, a base-1000 group higher every two packs.
Number PotionPackTable::Potions(int order) {
    if (!PotionPackTable::IsPack(order)) return {};
    return {order / 2 + 1, order % 2 == 0 ? 1.0f : 50.0f};
}

// The price leads with 100 on even packs and 5 one group up on odd ones.
Number PotionPackTable::Price(int order) {
    if (!PotionPackTable::IsPack(order)) return {};
    return {(order + 1) / 2, order % 2 == 0 ? 100.0f : 5.0f};
}

bool IsPotionDiscount() {
    const auto& events = OnlEventsManager::Instance;
    return events && (events->noelPotionEvent.eventState == EventState::InEvent ||
                      events->salePotionEvent.eventState == EventState::InEvent);
}

}  // namespace wk
