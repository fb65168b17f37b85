/*
 * Carries described records to and from JSON by walking their TypeInfo at run time. Writing has
 * two routes, a Json tree and text appended directly, and both must treat a kind alike or their
 * texts part. Reading goes from FromJson to a reader for scalars, records or sequences, and the
 * latter two call FromJson again for what they hold. The first failure stops the walk, and what
 * was read before it stays written.
 */
#include "engine/serial/json_fields.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace wk {
namespace {

using Kind = TypeInfo::Kind;

// Errors name their place; the path is put together on the way out, so a sound read never pays for it.
ReadResult Within(std::string_view step, const ReadResult& failure) {
    // For field x of element 2 in `items`, ": missing" grows to "/x: missing", "/2/x: missing" and
    // then "/items/2/x: missing".
    return {"/" + std::string(step) + failure.error};
}

template <class T>
ReadResult ReadScalar(const Json& json, std::optional<T> read, void* value, IfMissing ifMissing) {
    // Null has to be tested before `read`, which is empty for null as well; otherwise a field that
    // may keep its default would fail as the wrong kind. An explicit null counts as missing too.
    if (json.IsNull()) return {ifMissing == IfMissing::Fail ? ": missing" : ""};
    if (!read) return {": wrong kind of value"};
    if constexpr (std::is_same_v<T, int>) {
        std::memcpy(value, &*read, sizeof(int));  // `value` may be an enumeration
    } else {
        *static_cast<T*>(value) = std::move(*read);
    }
    return {};
}

std::optional<int> AsEnum(const Json& json, const TypeInfo& type) {
    // A name is looked for when the value is no integer, so "2" goes by number. A number or name
    // that no enumerator has gives nothing, which is reported as the wrong kind of value.
    const auto number = json.AsInt();
    const auto name = number ? std::nullopt : json.AsString();
    for (const auto& enumerator : type.enumerators) {
        if (number == enumerator.value || name == enumerator.name) return enumerator.value;
    }
    return std::nullopt;
}

ReadResult ReadRecord(const Json& json, const TypeInfo& type, void* record, IfMissing ifMissing) {
    // The record stays untouched, so afterRead does not run either. Under Fail a null is walked
    // all the same, and the error names the first field that needed a value.
    if (json.IsNull() && ifMissing == IfMissing::KeepDefault) return {};
    for (const auto& field : type.fields) {
        const ReadResult result = FromJson(json[field.name], *field.type, field.of(record), ifMissing);
        if (!result) return Within(field.name, result);
    }
    if (type.afterRead && !type.afterRead(record)) return {": not a valid " + std::string(type.name)};
    return {};
}

ReadResult ReadSequence(const Json& json, const TypeInfo& type, void* sequence, IfMissing ifMissing) {
    const bool isScalar = !json.IsNull() && !json.IsArray() && !json.IsObject();
    if (isScalar) return {": wrong kind of value"};
    // Emptying the list first makes its elements new, so that KeepDefault cannot leave old values
    // in them. Without `resize` the size is fixed: for three elements and [1,2], the third reads
    // null and is missing or keeps its default, and surplus items are ignored.
    if (type.resize) {
        type.resize(sequence, 0);
        type.resize(sequence, json.Size());
    }
    for (std::size_t i = 0; i < type.size(sequence); ++i) {
        const ReadResult result = FromJson(json[i], *type.element, type.at(sequence, i), ifMissing);
        if (!result) return Within(std::to_string(i), result);
    }
    return {};
}

// As a Json holds a number: a double, and 0 for what is not finite.
void DumpNumber(double number, std::string& out) {
    fmt::format_to(std::back_inserter(out), "{}", std::isfinite(number) ? number : 0.0);
}

// By way of its shortest text, as Json(float) takes it.
void DumpFloat(float number, std::string& out) {
    std::array<char, 64> text;
    const auto written = fmt::format_to_n(text.data(), text.size(), "{}", number);
    double value = 0;
    // Reading the text back as a double keeps it short: 0.9f widened directly would print as
    // 0.8999999761581421.
    const auto [stop, error] = std::from_chars(text.data(), written.out, value);
    DumpNumber(error == std::errc{} && stop == written.out ? value : 0, out);
}

}  // namespace

void DumpJson(const TypeInfo& type, const void* value, std::string& out) {
    void* object = const_cast<void*>(value);
    switch (type.kind) {
        case Kind::Bool: out += *static_cast<const bool*>(value) ? "true" : "false"; return;
        case Kind::Float: return DumpFloat(*static_cast<const float*>(value), out);
        case Kind::String: return Json::DumpString(*static_cast<const std::string*>(value), out);
        case Kind::Int:
        case Kind::Enum: {
            int number = 0;
            // An enumeration is copied as the bytes of an int, so it must be as large as one.
            std::memcpy(&number, value, sizeof number);
            return DumpNumber(number, out);
        }
        case Kind::Record: {
            out += '{';
            for (const auto& field : type.fields) {
                if (&field != type.fields.data()) out += ',';
                // Not escaped, so a field name must hold nothing that JSON would escape; a plain
                // identifier does not.
                out.append("\"").append(field.name).append("\":");
                DumpJson(*field.type, field.of(object), out);
            }
            out += '}';
            return;
        }
        case Kind::Array:
        case Kind::List: {
            out += '[';
            for (std::size_t i = 0, count = type.size(value); i < count; ++i) {
                if (i > 0) out += ',';
                DumpJson(*type.element, type.at(object, i), out);
            }
            out += ']';
            return;
        }
        case Kind::Shared:
            // A record that two pointers share is written out twice, so the sharing is lost in
            // JSON.
            if (type.target(value)) return DumpJson(*type.element, type.target(value), out);
            out += "null";
            return;
    }
}

Json ToJson(const TypeInfo& type, const void* value) {
    // The accessors serve reading and writing alike; nothing is changed through this pointer.
    void* object = const_cast<void*>(value);
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(value);
        case Kind::Float: return *static_cast<const float*>(value);
        case Kind::String: return *static_cast<const std::string*>(value);
        case Kind::Int:
        case Kind::Enum: {
            int number = 0;
            std::memcpy(&number, value, sizeof number);
            return number;
        }
        case Kind::Record: {
            Json::Object members;
            members.reserve(type.fields.size());
            for (const auto& field : type.fields) {
                members.push_back({std::string(field.name), ToJson(*field.type, field.of(object))});
            }
            return members;
        }
        case Kind::Array:
        case Kind::List: {
            Json::Array items(type.size(value));
            for (std::size_t i = 0; i < items.size(); ++i) items[i] = ToJson(*type.element, type.at(object, i));
            return items;
        }
        case Kind::Shared: return type.target(value) ? ToJson(*type.element, type.target(value)) : Json();
    }
    return {};
}

ReadResult FromJson(const Json& json, const TypeInfo& type, void* value, IfMissing ifMissing) {
    switch (type.kind) {
        case Kind::Bool: return ReadScalar(json, json.AsBool(), value, ifMissing);
        case Kind::Int: return ReadScalar(json, json.AsInt(), value, ifMissing);
        case Kind::Float: return ReadScalar(json, json.AsFloat(), value, ifMissing);
        case Kind::String: return ReadScalar(json, json.AsString(), value, ifMissing);
        case Kind::Enum: return ReadScalar(json, AsEnum(json, type), value, ifMissing);
        case Kind::Record: return ReadRecord(json, type, value, ifMissing);
        case Kind::Array:
        case Kind::List: return ReadSequence(json, type, value, ifMissing);
        // `create` is called before anything is read, even for null, and the record is read into
        // what it returns.
        case Kind::Shared: return ReadRecord(json, *type.element, type.create(value), ifMissing);
    }
    return {};
}

}  // namespace wk
