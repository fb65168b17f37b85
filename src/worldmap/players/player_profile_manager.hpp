// The other players who people the world map.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace wk {

class PlayerProfileManager : public Singleton<PlayerProfileManager> {
public:
    static constexpr int kRecentCount = 300;

    // Account ids, never the player's own. Once they have arrived, there are at least kRecentCount.
    std::vector<std::string> listRecentId;

    // At the end of sign-in. A newcomer takes the place of somebody in the shared list.
    void InitListRecentUsers() { Restart(reading, InitListRecentUsersIE()); }

private:
    Task InitListRecentUsersIE();

    TaskHandle reading;
};

}  // namespace wk
