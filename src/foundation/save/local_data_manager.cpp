#include "foundation/save/local_data_manager.hpp"

#include <fmt/format.h>

#include "engine/platform/device.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data.hpp"

namespace wk {

using SaveFile = BinaryDataManager<LocalData>;

// Each version has a file of its own, so it never meets another version's layout; the remote record bridges them.
void LocalDataManager::OnCreate() { SaveFile::dataPath = "/kwv.pqj" + Device::AppVersion(); }

void LocalDataManager::InitLocalData() { SetAllLocalDatas(SaveFile::LoadData()); }

bool LocalDataManager::SaveLocalData() {
    LocalData data;
    data.userID = localUserId;
    data.userName = localUserName;
    data.GatherFromManagers();
    return SaveFile::SaveData(data);
}

void LocalDataManager::SetAllLocalDatas(LocalData data) {
    fmt::print(stderr, "set all local data\n");
    localUserId = data.userID;
    localUserName = data.userName;
    std::move(data).HandToManagers();
}

void LocalDataManager::SetDefaultLocalData(std::string id, std::string userName) {
    LocalData data;
    data.SetupDefault();
    data.userID = std::move(id);
    data.userName = std::move(userName);
    SetAllLocalDatas(std::move(data));
    SaveLocalData();
    PlayerPrefsManager::ResetPlayerPrefs();
}

}  // namespace wk
