// Everything that the save file holds: whose game it is, and the player's records.
#pragma once

#include <string>

#include "foundation/save/binary_data_manager.hpp"
#include "foundation/save/player_records.hpp"

namespace wk {

struct LocalData : BinaryData, PlayerRecords {
    // Differs from every account, so a save that bears it is replaced by the remote record at sign-in.
    static constexpr char kUnknown[] = "unknow";

    std::string userID;
    std::string userName;

    void SetupDefault() override {
        userID = userName = kUnknown;
        SetupDefaultRecords();
    }

    WK_FIELDS(LocalData, userID, userName WK_PLAYER_RECORD_NAMES)
};

}  // namespace wk
