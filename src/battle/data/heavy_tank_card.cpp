#include "battle/data/heavy_tank_card.hpp"

#include "engine/math/scalar.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

HeavyTankCard::HeavyTankCard(float coefficientValue) : ItemCardBase(LevelCard::COMMON, coefficientValue) {
    const auto& tanks = PullSourceManager::commonData.listHeavyTanksStats;
    const int id = ToInt(coefficientValue);
    // An id may come from another player's chat message.
    if (id >= 0 && id < std::ssize(tanks)) level = static_cast<LevelCard>(tanks[id].rareLevel);
}

}  // namespace wk
