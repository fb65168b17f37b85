// Keeps one record in one MS-NRBF file in the device's data folder.
#pragma once

#include <filesystem>
#include <string>

namespace wk {

// The root of a saved file.
struct BinaryData {
    virtual ~BinaryData() = default;

    // The state of a new game.
    virtual void SetupDefault() = 0;
};

template <class T>
class BinaryDataManager {
public:
    static inline std::string dataPath;  // within the data folder, with a leading "/"

    // A file that cannot be read is renamed to "<name>.bad", and then counts as missing: it is made anew.
    static T LoadData();
    static T SetupDefaultData();
    // False when the file could not be written; the previous one then stands whole.
    static bool SaveData(const T& data);
    // Removes the file if the last save did not reach it. For when a newer copy is safe elsewhere.
    static void DeleteIfOutdated();

private:
    static inline bool isOutdated = false;

    static std::filesystem::path File();
};

}  // namespace wk
