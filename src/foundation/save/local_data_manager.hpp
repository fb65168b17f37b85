// Gathers the managers' records into the save file, and hands them back at start-up.
#pragma once

#include <string>
#include <utility>

#include "engine/core/component.hpp"

namespace wk {

struct LocalData;

// Every manager of a record must exist before any of this is called.
class LocalDataManager : public Singleton<LocalDataManager> {
public:
    // Raised by whoever is about to save, not by the save itself.
    static inline Event<> OnBeforeSaveLocalData;
    static inline std::string localUserId;  // the account that the records belong to
    static inline std::string localUserName;

    // Reads the file or starts a new game, so the server time must be known.
    void InitLocalData();
    // Returns once the file is written, or could not be: false then.
    bool SaveLocalData();
    // The records are gathered now, and written on the save's own thread, so that play never waits for the disk.
    void SaveLocalDataInBackground();
    // Waits for the writes handed over, as a pause or the end of the run must. False when the newest failed.
    static bool FinishSaving();
    // What was just earned or paid must not wait for the periodic save, or a kill would lose it. The records go to the
    // file's writer at the end of the frame, once however often this is asked; `FirebaseManager` does it while the
    // game is played.
    static void SaveSoon() { isSaveWanted = true; }
    static bool TakeSaveWanted() { return std::exchange(isSaveWanted, false); }
    void SetAllLocalDatas(LocalData data);
    // A new game for this account. Also resets the device's preferences.
    void SetDefaultLocalData(std::string id, std::string userName);

private:
    void OnCreate() override;

    static inline bool isSaveWanted = false;
};

}  // namespace wk
