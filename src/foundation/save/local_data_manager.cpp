#include "foundation/save/local_data_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/platform/device.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data.hpp"

namespace wk {
namespace {

using SaveFile = BinaryDataManager<LocalData>;

constexpr std::string_view kFilePath = "/kwv.pqj";  // in the data folder, followed by the version
constexpr std::string_view kFileStem = kFilePath.substr(1);

// "1.10.2" as {1, 10, 2}. Nothing for a name that is no version, such as that of a copy set aside.
std::optional<std::vector<unsigned>> VersionNumbers(std::string_view text) {
    std::vector<unsigned> numbers;
    for (;;) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc()) return std::nullopt;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
        if (text.empty()) return numbers;
        if (text.front() != '.') return std::nullopt;
        text.remove_prefix(1);
    }
}

// The save files of the versions before this one, the newest first.
std::vector<std::filesystem::path> EarlierSaveFiles() {
    const auto current = VersionNumbers(Device::AppVersion());
    if (!current) return {};
    std::vector<std::pair<std::vector<unsigned>, std::filesystem::path>> found;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(Device::DataFolder(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(kFileStem)) continue;
        const auto version = VersionNumbers(std::string_view(name).substr(kFileStem.size()));
        if (version && *version < *current) found.emplace_back(*version, entry->path());
    }
    std::ranges::sort(found, std::greater());
    std::vector<std::filesystem::path> files;
    for (auto& [version, file] : found) files.push_back(std::move(file));
    return files;
}

}  // namespace

// Each version has a file of its own, so it never writes another version's layout. Until it has one, it begins from
// the newest earlier version's, which holds whatever was played since the last push.
void LocalDataManager::OnCreate() {
    SaveFile::dataPath = fmt::format("{}{}", kFilePath, Device::AppVersion());
    SaveFile::earlierFiles = EarlierSaveFiles;
}

void LocalDataManager::InitLocalData() { SetAllLocalDatas(SaveFile::LoadData()); }

bool LocalDataManager::SaveLocalData() {
    SaveLocalDataInBackground();
    return FinishSaving();
}

// The copy is kept from one save to the next, so that assigning over it reuses its room.
void LocalDataManager::SaveLocalDataInBackground() {
    static LocalData data;
    data.userID = localUserId;
    data.userName = localUserName;
    data.GatherFromManagers();
    SaveFile::SaveDataInBackground(data);
}

bool LocalDataManager::FinishSaving() { return SaveFile::FinishSaving(); }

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
