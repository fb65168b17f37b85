#include "city/surroundings/vacant_lots.hpp"

#include "city/mine/gold_factory_data_manager.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"

namespace wk {
namespace {

constexpr int kKindsOfLot = 5;

}  // namespace

void VacantLots::OnBuild() {
    for (const Vec2 slot : CityMap::FactorySlots())
        scenery::AddGroup(node(), "vacantLot" + std::to_string(node().ChildCount() % kKindsOfLot),
                          slot - CityMap::kGridToWorld.origin);
}

// The slot after the last factory is cleared too, for its build site.
void VacantLots::OnUpdate() {
    for (; cleared <= GoldFactoryDataManager::Instance->NumberFactory() && cleared < node().ChildCount(); ++cleared)
        node().Child(cleared).SetActive(false);
}

}  // namespace wk
