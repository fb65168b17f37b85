// Described records to and from MS-NRBF, the binary format of the save file. Include it from source files only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/type_info.hpp"

namespace wk {

std::string EncodeNrbf(const TypeInfo& type, const void* root);
// Into `out`, whose room is kept: a save made again and again allocates nothing.
void EncodeNrbf(const TypeInfo& type, const void* root, std::string& out);
bool DecodeNrbf(std::string_view bytes, const TypeInfo& type, void* root);

// One message with `root` as object 1. Lists are written as arrays and enumerations as Int32. A record that several
// shared pointers hold is written once and comes back shared; none of them may be empty.
template <class T>
std::string EncodeNrbf(const T& root) {
    return EncodeNrbf(kTypeInfo<T>, &root);
}

template <class T>
void EncodeNrbf(const T& root, std::string& out) {
    EncodeNrbf(kTypeInfo<T>, &root, out);
}

// Takes any bytes, and refuses all but a message of exactly T's classes, laid out as EncodeNrbf lays them out.
template <class T>
std::optional<T> DecodeNrbf(std::string_view bytes) {
    std::optional<T> root(std::in_place);
    if (!DecodeNrbf(bytes, kTypeInfo<T>, &*root)) root.reset();
    return root;
}

}  // namespace wk
