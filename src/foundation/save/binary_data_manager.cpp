#include "foundation/save/binary_data_manager.hpp"

#include <fmt/format.h>

#include "engine/platform/background_file.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/serial/nrbf.hpp"
#include "foundation/save/local_data.hpp"

namespace wk {
namespace {

constexpr int kSetAsideCopies = 3;

// The newest copy is "<name>.bad", so that a second damage in a row does not cost the first copy.
void SetAside(const std::filesystem::path& file) {
    const auto copy = [&file](int age) { return file.string() + (age == 0 ? ".bad" : fmt::format(".bad.{}", age)); };
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    for (int age = kSetAsideCopies - 1; age > 0; --age) std::filesystem::rename(copy(age - 1), copy(age), error);
    std::filesystem::rename(file, copy(0), error);
    if (!error) fmt::print(stderr, "save: the file is unreadable; it is kept as {}\n", copy(0));
}

bool IsMissing(const std::filesystem::path& file) {
    std::error_code error;
    return !std::filesystem::exists(file, error) && !error;
}

}  // namespace

template <class T>
T BinaryDataManager<T>::LoadData() {
    Target().Finish();
    isOutdated = isHanded = false;
    if (IsMissing(File())) {
        if (auto data = ReadEarlierFile()) {
            SaveData(*data);
            return std::move(*data);
        }
        return SetupDefaultData();
    }
    if (auto data = DecodeNrbf<T>(ReadFile(File()).value_or(""))) return std::move(*data);
    SetAside(File());
    return SetupDefaultData();
}

// What was played before an update, and never reached the host, must not be lost with the version's file name. Only
// the newest earlier file will do: an older one may be older than the host's record too. A file that this version
// cannot read is left to its own version.
template <class T>
std::optional<T> BinaryDataManager<T>::ReadEarlierFile() {
    const std::vector<std::filesystem::path> earlier =
        earlierFiles ? earlierFiles() : std::vector<std::filesystem::path>();
    if (earlier.empty()) return std::nullopt;
    std::optional<T> data = DecodeNrbf<T>(ReadFile(earlier.front()).value_or(""));
    if (data) fmt::print(stderr, "save: this version begins from {}\n", earlier.front().filename().string());
    return data;
}

template <class T>
T BinaryDataManager<T>::SetupDefaultData() {
    T data;
    data.SetupDefault();
    SaveData(data);
    return data;
}

// The bytes' room is kept from one save to the next: the writer hands back that of an older save.
template <class T>
void BinaryDataManager<T>::SaveDataInBackground(const T& data) {
    static std::string bytes;
    EncodeNrbf(data, bytes);
    Target().Hand(bytes);
    isHanded = true;
}

template <class T>
bool BinaryDataManager<T>::SaveData(const T& data) {
    SaveDataInBackground(data);
    return FinishSaving();
}

template <class T>
bool BinaryDataManager<T>::FinishSaving() {
    const bool isWritten = Target().Finish();
    if (!std::exchange(isHanded, false)) return !isOutdated;
    if (!isWritten) fmt::print(stderr, "save: cannot write {}\n", File().string());
    isOutdated = !isWritten;
    return isWritten;
}

template <class T>
void BinaryDataManager<T>::DeleteIfOutdated() {
    if (FinishSaving()) return;
    std::error_code ignored;
    std::filesystem::remove(File(), ignored);
    // Older still, so the next start would take one of them for the truth.
    if (earlierFiles) {
        for (const std::filesystem::path& file : earlierFiles()) std::filesystem::remove(file, ignored);
    }
}

// Made again only when the folder or the name has changed, as they do between the runs of a test; the old one
// finishes its writes first.
template <class T>
BackgroundFile& BinaryDataManager<T>::Target() {
    static std::optional<BackgroundFile> target;
    static std::string folder;
    static std::string name;
    const std::string& currentFolder = Device::DataFolder().native();
    if (!target || folder != currentFolder || name != dataPath) {
        folder = currentFolder;
        name = dataPath;
        target.emplace(currentFolder + dataPath);
    }
    return *target;
}

template <class T>
const std::filesystem::path& BinaryDataManager<T>::File() {
    return Target().Path();
}

template class BinaryDataManager<LocalData>;

}  // namespace wk
