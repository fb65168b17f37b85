// A JSON value: parsed from text, walked without checks at every step, and written back as text.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wk {

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;  // in the order written

    Json();
    Json(bool value);
    Json(int value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);

    // Nothing when the text is malformed or nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    std::string Dump() const;
    // A string as Dump writes it, quoted and escaped.
    static void DumpString(const std::string& text, std::string& out);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    // A missing child is null. As in the database, an array is the same as an object keyed "0", "1", ...
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    std::size_t Size() const;
    std::span<const Json> Items() const;      // empty unless this is an array
    std::span<const Member> Members() const;  // empty unless this is an object

    // Makes this an object if it is none, and adds the member if it is missing.
    Json& Set(std::string_view key, Json value);
    // The member keeps its place. Nothing happens when it is missing.
    void Rename(std::string_view key, std::string_view newKey);

    // These go by the value's text, so "12" is an integer and 12 a string, but 1.5 is no integer.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<float> AsFloat() const;
    std::optional<std::string> AsString() const;

    bool operator==(const Json& other) const;

private:
    void DumpTo(std::string& out) const;

    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace wk
