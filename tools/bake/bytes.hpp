// Plain records into and out of byte strings.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace wk::bake {

template <class Record>
    requires std::is_trivially_copyable_v<Record>
void AppendRecord(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// `bytes` must be long enough.
template <class Record>
Record TakeRecord(std::string_view& bytes) {
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return record;
}

}  // namespace wk::bake
