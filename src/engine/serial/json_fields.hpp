// Described records to and from JSON, with their field names as keys. Include it from source files only.
#pragma once

#include <string>

#include "engine/serial/json.hpp"
#include "engine/serial/type_info.hpp"

namespace wk {

// What happens to a scalar, or an element of a std::array, that the JSON lacks. A missing list is always empty.
enum class IfMissing { Fail, KeepDefault };

struct [[nodiscard]] ReadResult {
    std::string error;  // where and what; empty on success

    explicit operator bool() const { return error.empty(); }
};

Json ToJson(const TypeInfo& type, const void* value);
// The text of `ToJson(type, value).Dump()`, written straight onto `out` without the tree, as a save does often.
void DumpJson(const TypeInfo& type, const void* value, std::string& out);
ReadResult FromJson(const Json& json, const TypeInfo& type, void* value, IfMissing ifMissing);

// Enumerations are written as numbers.
template <class T>
Json ToJson(const T& value) {
    return ToJson(kTypeInfo<T>, &value);
}

// Unknown keys are ignored; an enumeration is taken by number or by name. A failed read leaves `value` half filled.
template <class T>
ReadResult FromJson(const Json& json, T& value, IfMissing ifMissing = IfMissing::Fail) {
    return FromJson(json, kTypeInfo<T>, &value, ifMissing);
}

}  // namespace wk
