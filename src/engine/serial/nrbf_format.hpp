// What the MS-NRBF writer and reader share: the record tags, and the stretches of a message that types alone decide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/type_info.hpp"

namespace wk::nrbf {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

inline constexpr int kRootId = 1;
inline constexpr int kLibraryId = 2;

// A string's length is written seven bits at a time, lowest first.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kMoreLengthFollows = 1 << kLengthBits;

// Remembers which object first carried each class's description; later ones of that class refer to it.
class ClassTable {
public:
    // The start of the object `id`, up to its first member's value.
    void PutObjectHead(std::string& out, const TypeInfo& type, int id);
    void Clear() { described_.clear(); }

private:
    std::vector<std::pair<const TypeInfo*, int>> described_;
};

void PutTag(std::string& out, Record record);
void PutInt(std::string& out, int value);
void PutString(std::string& out, std::string_view text);
// The header and library records.
void PutMessageHead(std::string& out);
// An array's record has its length in the middle; these are the bytes before and after it.
void PutArrayHead(std::string& out, const TypeInfo& element, int id);
void PutArrayElementType(std::string& out, const TypeInfo& element);

}  // namespace wk::nrbf
