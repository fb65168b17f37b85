// The player's record in the remote database, and its JSON form.
#pragma once

#include <optional>
#include <string>

#include "foundation/save/player_records.hpp"

namespace wk {

class Snapshot;

struct FirebaseUserData : PlayerRecords {
    std::string lastDeviceID;  // the device that holds the account
    std::string userName;

    // A new account on this device. The server time must be known.
    void SetupDefault(std::string defaultName);

    std::string ToJsonText() const;
    // The same into `text`, whose room is reused.
    void WriteJsonText(std::string& text) const;
    // Nothing when a value is missing or of the wrong kind; `error` then says which. Unknown keys are ignored.
    static std::optional<FirebaseUserData> FromSnapshot(const Snapshot& snapshot, std::string* error = nullptr);

    // Written with the records in their places in the remote record, which differ from the save file's.
    WK_FIELDS(FirebaseUserData, lastDeviceID, userName WK_PLAYER_RECORD_NAMES)
};

}  // namespace wk
