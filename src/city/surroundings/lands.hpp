// How far the gold mine has grown across the city's lands.
#pragma once

#include "city/mine/gold_factory_data_manager.hpp"

namespace wk {

inline constexpr int kFactoriesForLand3 = 22;

inline int OwnedFactories() { return static_cast<int>(GoldFactoryDataManager::Instance->data.listGoldFactory.size()); }

}  // namespace wk
