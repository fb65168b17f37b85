/*
 * Appends the pieces of an MS-NRBF message to a string: its head, the heads of objects and arrays,
 * and the values that tie them together. PutMessageHead comes first, because class descriptions
 * refer to the library it declares. How a field or element is typed in the file follows from its
 * TypeInfo: BinaryTypeOf picks a broad type, and PutAdditionalInfo adds the detail that this type
 * needs. ClassTable remembers which classes were described, so that later objects can point back.
 */
#include "engine/serial/nrbf_format.hpp"

#include <algorithm>
#include <bit>

namespace wk::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the file as they are");

using Kind = TypeInfo::Kind;

enum class BinaryType : char { Primitive = 0, String = 1, Class = 4, StringArray = 6, PrimitiveArray = 7 };
enum class PrimitiveType : char { Boolean = 1, Int32 = 8, Single = 11 };
enum class ArrayShape : char { Single = 0, Jagged = 1 };

constexpr std::string_view kLibrary = "Wallkeep, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int kHeaderId = -1;
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;
constexpr int kArrayRank = 1;

void PutByte(std::string& out, auto value) { out += static_cast<char>(value); }

bool IsSequence(const TypeInfo& type) { return type.kind == Kind::Array || type.kind == Kind::List; }

// A list of ints is a PrimitiveArray and one of strings a StringArray. Other lists are Class: in a
// list of lists of ints, the element is a PrimitiveArray, neither Primitive nor String.
BinaryType BinaryTypeOf(const TypeInfo& type) {
    if (IsSequence(type)) {
        const BinaryType element = BinaryTypeOf(*type.element);
        if (element == BinaryType::Primitive) return BinaryType::PrimitiveArray;
        return element == BinaryType::String ? BinaryType::StringArray : BinaryType::Class;
    }
    if (type.kind == Kind::Record || type.kind == Kind::Shared) return BinaryType::Class;
    return type.kind == Kind::String ? BinaryType::String : BinaryType::Primitive;
}

// Falls back to Int32 for integers and enumerations, so ask it only about types that BinaryTypeOf
// calls Primitive.
PrimitiveType PrimitiveTypeOf(const TypeInfo& type) {
    if (type.kind == Kind::Bool) return PrimitiveType::Boolean;
    return type.kind == Kind::Float ? PrimitiveType::Single : PrimitiveType::Int32;
}

// Written straight into the message, as the save is written often and allocates nothing once it has run.
void AppendClassName(std::string& out, const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool: out += "System.Boolean"; return;
        case Kind::Int:
        case Kind::Enum: out += "System.Int32"; return;
        case Kind::Float: out += "System.Single"; return;
        case Kind::String: out += "System.String"; return;
        case Kind::Record: out += type.name; return;
        case Kind::Shared: return AppendClassName(out, *type.element);
        case Kind::Array:
        case Kind::List:
            AppendClassName(out, *type.element);
            out += "[]";
            return;
    }
}

// The length goes into the file ahead of the name, so this must match AppendClassName case by
// case, or a reader loses its place. A list of ints gives 12 + 2 = 14 for "System.Int32[]".
std::size_t ClassNameLength(const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool: return std::string_view("System.Boolean").size();
        case Kind::Int:
        case Kind::Enum: return std::string_view("System.Int32").size();
        case Kind::Float: return std::string_view("System.Single").size();
        case Kind::String: return std::string_view("System.String").size();
        case Kind::Record: return type.name.size();
        case Kind::Shared: return ClassNameLength(*type.element);
        case Kind::Array:
        case Kind::List: return ClassNameLength(*type.element) + 2;
    }
    return 0;
}

// Seven bits to a byte, lowest first, with the top bit set while more follow. 300 is written as AC
// 02: its low bits 2C with the top bit added, then 300 >> 7 = 2. PutByte cuts off the higher bits.
void PutLength(std::string& out, std::size_t length) {
    for (; length >= kMoreLengthFollows; length >>= kLengthBits) PutByte(out, length | kMoreLengthFollows);
    PutByte(out, length);
}

void PutAdditionalInfo(std::string& out, const TypeInfo& type) {
    switch (BinaryTypeOf(type)) {
        case BinaryType::Primitive: return PutByte(out, PrimitiveTypeOf(type));
        case BinaryType::PrimitiveArray: return PutByte(out, PrimitiveTypeOf(*type.element));
        case BinaryType::Class:
            PutLength(out, ClassNameLength(type));
            AppendClassName(out, type);
            return PutInt(out, kLibraryId);
        case BinaryType::String:
        case BinaryType::StringArray: return;
    }
}

Record ArrayRecordOf(const TypeInfo& element) {
    switch (BinaryTypeOf(element)) {
        case BinaryType::Primitive: return Record::ArraySinglePrimitive;
        case BinaryType::String: return Record::ArraySingleString;
        default: return Record::BinaryArray;
    }
}

}  // namespace

void ClassTable::PutObjectHead(std::string& out, const TypeInfo& type, int id) {
    // Types are told apart by address. If the first object of a class has id 5, a second with id 9
    // is written as 9 and then 5, and takes its layout from there. The table must therefore start
    // empty with each message.
    const auto known = std::ranges::find_if(described_, [&](const auto& entry) { return entry.first == &type; });
    if (known != described_.end()) {
        PutTag(out, Record::ClassWithId);
        PutInt(out, id);
        PutInt(out, known->second);
        return;
    }
    described_.emplace_back(&type, id);
    PutTag(out, Record::ClassWithMembersAndTypes);
    PutInt(out, id);
    PutString(out, type.name);
    PutInt(out, static_cast<int>(type.fields.size()));
    // Names, types and details stand in three separate runs, which a reader pairs up by position,
    // so all three need the same field order.
    for (const auto& field : type.fields) PutString(out, field.name);
    for (const auto& field : type.fields) PutByte(out, BinaryTypeOf(*field.type));
    for (const auto& field : type.fields) PutAdditionalInfo(out, *field.type);
    PutInt(out, kLibraryId);
}

void PutTag(std::string& out, Record record) { PutByte(out, record); }

void PutInt(std::string& out, int value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

void PutString(std::string& out, std::string_view text) {
    // Counts bytes, not characters.
    PutLength(out, text.size());
    out += text;
}

void PutMessageHead(std::string& out) {
    PutTag(out, Record::SerializedStreamHeader);
    for (int value : {kRootId, kHeaderId, kMajorVersion, kMinorVersion}) PutInt(out, value);
    PutTag(out, Record::BinaryLibrary);
    PutInt(out, kLibraryId);
    PutString(out, kLibrary);
}

// Stops short of the array's length, which the caller has to write before it calls
// PutArrayElementType. Shape and rank go with BinaryArray alone, as the other two records are
// one-dimensional by definition.
void PutArrayHead(std::string& out, const TypeInfo& element, int id) {
    const Record record = ArrayRecordOf(element);
    PutTag(out, record);
    PutInt(out, id);
    if (record != Record::BinaryArray) return;
    PutByte(out, IsSequence(element) ? ArrayShape::Jagged : ArrayShape::Single);
    PutInt(out, kArrayRank);
}

void PutArrayElementType(std::string& out, const TypeInfo& element) {
    // The other two records imply the broad type. A list of ints gets just the byte for Int32, a
    // list of strings nothing, and a list of records the Class byte, the class name and the
    // library id.
    if (ArrayRecordOf(element) == Record::BinaryArray) PutByte(out, BinaryTypeOf(element));
    PutAdditionalInfo(out, element);
}

}  // namespace wk::nrbf
