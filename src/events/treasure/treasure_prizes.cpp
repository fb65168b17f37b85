#include "events/treasure/treasure_prizes.hpp"

namespace wk {

TreasureSpun DrawTreasurePrizes(const RarityRate& rates) {
    TreasureSpun spun;
    for (int spinner = 0; spinner < LuckyTreasureTable::kSpinners; ++spinner)
        spun.prizes.push_back(GetRandomCardValue(*RandomTypeCard(rates)));
    TreasurePrizes::waiting = spun.prizes;
    for (const CardPtr& prize : spun.prizes)
        PlayerActions::Tell({PlayerActionKind::showTreasurePrize, Index(GetMissionName(*prize))});
    return spun;
}

}  // namespace wk
