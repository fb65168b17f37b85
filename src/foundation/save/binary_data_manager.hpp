// Keeps one record in one MS-NRBF file in the device's data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wk {

class BackgroundFile;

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
    // The files of the same record that earlier versions of the game left, the newest first.
    static inline std::function<std::vector<std::filesystem::path>()> earlierFiles;

    // A missing file is made anew, from the newest earlier file if that can be read, or else from the defaults.
    // A file that cannot be read is set aside as "<name>.bad", and then counts as missing; the copies set aside
    // before it become ".bad.1" and ".bad.2", and an older one goes.
    static T LoadData();
    static T SetupDefaultData();
    // False when the file could not be written; the previous one then stands whole.
    static bool SaveData(const T& data);
    // The same, but the file is written on a thread of its own, after any write under way, and a later save
    // replaces this one if that has not begun. A kill loses it only while it is being written.
    static void SaveDataInBackground(const T& data);
    // Blocks until the saves handed over are written. False when the newest could not be.
    static bool FinishSaving();
    // Removes the file if the last save did not reach it, and the earlier ones, which are older still. For when a
    // newer copy is safe elsewhere.
    static void DeleteIfOutdated();

private:
    static inline bool isOutdated = false;  // the newest save written did not reach the file
    static inline bool isHanded = false;    // a save has been handed to the writer since the last look at its outcome

    static std::optional<T> ReadEarlierFile();
    static BackgroundFile& Target();
    static const std::filesystem::path& File();
};

}  // namespace wk
