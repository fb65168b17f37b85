// The player's balances, energy, level and VIP standing.
#pragma once

#include "city/data/user_asset_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class UserAssetManager : public Singleton<UserAssetManager> {
public:
    UserAssetData data;
};

}  // namespace wk
