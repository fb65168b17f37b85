// What one player may know of another: the profile card, and enough to draw the city.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace wk {

// How many other players the world map has room for.
inline constexpr int kRecentUserCount = 300;

struct PlayerProfileData {
    std::string playerName;
    int avaId = 0;
    int levelPlayer = 0;  // counted from 0, as is the VIP level
    std::string guideName;
    int vip = 0;
    std::vector<int> recordRanks = std::vector<int>(7);  // negative for no rank yet
};

struct PlayerMapData {
    bool isLoadMapData = false;
    std::vector<int> factoryTiers = {0};
    std::array<int, 6> buildingUpgradeNumber = {};
    std::array<int, 6> resourceHouseUpgradeNumber = {};  // by ResourceHouseType
};

// A player looked at during this run. Never refreshed: the first answer stands until the game quits.
struct ViewedPlayerData {
    std::string id;
    bool isRealId = false;  // a stored record answered for it
    PlayerProfileData profileData;
    PlayerMapData mapData;
};

}  // namespace wk
