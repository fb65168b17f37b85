#include "foundation/save/binary_data_manager.hpp"

#include <fmt/format.h>

#include "engine/platform/device.hpp"
#include "engine/serial/nrbf.hpp"
#include "foundation/save/local_data.hpp"

namespace wk {
namespace {

void SetAside(const std::filesystem::path& file) {
    const std::string aside = file.string() + ".bad";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (!error) fmt::print(stderr, "save: the file is unreadable; it is kept as {}\n", aside);
}

}  // namespace

template <class T>
T BinaryDataManager<T>::LoadData() {
    isOutdated = false;
    if (auto data = DecodeNrbf<T>(ReadFile(File()).value_or(""))) return std::move(*data);
    SetAside(File());
    return SetupDefaultData();
}

template <class T>
T BinaryDataManager<T>::SetupDefaultData() {
    T data;
    data.SetupDefault();
    SaveData(data);
    return data;
}

template <class T>
bool BinaryDataManager<T>::SaveData(const T& data) {
    const bool isWritten = WriteFileAtomically(File(), EncodeNrbf(data));
    if (!isWritten) fmt::print(stderr, "save: cannot write {}\n", File().string());
    isOutdated = !isWritten;
    return isWritten;
}

template <class T>
void BinaryDataManager<T>::DeleteIfOutdated() {
    std::error_code ignored;
    if (isOutdated) std::filesystem::remove(File(), ignored);
}

template <class T>
std::filesystem::path BinaryDataManager<T>::File() {
    return Device::DataFolder().string() + dataPath;
}

template class BinaryDataManager<LocalData>;

}  // namespace wk
