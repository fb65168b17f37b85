// The other players who people the world map, and what has been read of them.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "worldmap/data/player_data.hpp"

namespace wk {

class PlayerProfileManager : public Singleton<PlayerProfileManager> {
public:
    static constexpr int kRecentCount = kRecentUserCount;

    // Whose profile the dialog showed last; the visit goes to that city.
    static inline std::string currentPlayerId;

    // Account ids, never the player's own. Once isListReady, there are at least kRecentCount.
    std::vector<std::string> listRecentId;
    bool isListReady = false;

    // Appended to, never emptied; a deque, so that an entry stays put while its read runs.
    std::deque<ViewedPlayerData> listViewedPlayerData;

    // At the end of sign-in. A newcomer takes the place of somebody in the shared list.
    void InitListRecentUsers();

    // A name for somebody the player never meets, such as a contest's rival.
    std::string GetRandomNameId() const;

    // Each id is read once a run; a second caller waits for the first one's read. Awaited in the caller's own task,
    // so an answer never reaches a screen that has gone.
    TaskOf<std::pair<bool, PlayerProfileData>> GetPlayerProfile(std::string id);
    // Somebody never profiled, or with no record, has the default city.
    TaskOf<PlayerMapData> GetPlayerMap(std::string id);

    ViewedPlayerData* Viewed(std::string_view id);
    // The host did not answer for this profile, which stands in as a made-up player's until the next run.
    bool IsProfileUnread(std::string_view id);

private:
    struct Reads {
        bool isProfileDone = false;
        bool isProfileFailed = false;
        bool isMapRunning = false;
    };

    Task InitListRecentUsersIE();
    Task ReadProfileIE(std::string id);
    Task ReadMapIE(std::string id);
    Reads& ReadsOf(std::string_view id);
    ViewedPlayerData& Add(std::string id);

    TaskHandle reading;
    std::deque<Reads> reads;  // beside listViewedPlayerData, entry for entry
};

}  // namespace wk
