// Where the game reads its tables.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.hpp"
#include "remote/data/firebase_common_data.hpp"

namespace wk {

class PullSourceManager {
public:
    static constexpr std::string_view localJsonPath = "Data/FirebaseData/FirebaseData";

    // `commonData` has been filled.
    static inline Event<> AfterPullCommonDataDone;
    // The player's record is in its managers, and signing in is done.
    static inline Event<> AfterUserDataReady;
    // Works on the development copies of the pages and records.
    static inline bool isDev = false;

    // The live tables. They are replaced once in a run, at sign-in, and only read from then on.
    static FirebaseCommonData commonData;

    // The tables that came with this build. Nothing, and a content fault, when they are missing or unreadable.
    static std::optional<FirebaseCommonData> LoadBuiltInCopy();
};

}  // namespace wk
