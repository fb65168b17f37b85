/*
 * Turns JSON text into a tree of values, answers lookups in it and writes it back as text.
 * nlohmann's parser sends its events to TreeBuilder, which assembles the tree from the inside out.
 * Numbers are held as doubles and objects as vectors of members, so lookups are linear and member
 * order survives a round trip. A lookup that finds nothing returns a reference to a shared null,
 * so callers can chain steps and test once at the end.
 */
#include "engine/serial/json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/scalar.hpp"

namespace wk {
namespace {

// The 128th nested array or object is accepted, the 129th ends the parse. Dumping recurses once
// per level, so this also bounds the stack that a parsed tree needs.
constexpr std::size_t kMaxDepth = 128;
const Json kNull;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Refuses text that is not used up entirely: " +12 " gives 12, while "12x" and "" give nothing.
// from_chars takes no leading plus, so one is dropped here; "+-5" keeps its plus and is refused
// for it.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// `lowerCase` must be in lower case already. The other character goes in as unsigned because
// tolower is undefined for the negative values that a plain char can hold.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

void Escaped(const std::string& text, std::string& out) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        out.append("\"").append(text).append("\"");
    } else {
        // Bytes that are not valid UTF-8 become the replacement character, where the library's
        // default would throw.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Builds our tree straight from the parser's events, whose names these are.
class TreeBuilder {
public:
    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(static_cast<double>(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(static_cast<double>(value)); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

    // The member goes in with a null value, which the next value to be added fills in. A repeated
    // key is kept as a second member; lookups then find the first.
    bool key(std::string& name) {
        open_.back().members.push_back({std::move(name), {}});
        return true;
    }

    Json root;

private:
    struct Container {
        bool isObject;
        Json::Array items = {};
        Json::Object members = {};
    };

    bool Add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().value = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        open_.push_back({isObject});
        return open_.size() <= kMaxDepth;
    }

    // The container leaves the stack before it is added, so that Add sees its parent. For [[1]]
    // the inner array closes first and lands in the outer one's items; the outer then finds the
    // stack empty and becomes the root.
    bool Close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    std::vector<Container> open_;
};

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(static_cast<double>(value)) {}
// By way of its shortest text, so that 0.9f is written as 0.9.
Json::Json(float value) : Json(ParseWhole<double>(fmt::to_string(value)).value_or(0)) {}
Json::Json(double value) : value_(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : value_(std::move(value)) {}
// Without this a string literal would become a bool, since a pointer converts to bool ahead of
// std::string.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

std::optional<Json> Json::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

void Json::DumpString(const std::string& text, std::string& out) { Escaped(text, out); }

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    if (IsArray()) {
        out += '[';
        for (const Json& item : Items()) {
            if (&item != Items().data()) out += ',';
            item.DumpTo(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const Member& member : Members()) {
            if (&member != Members().data()) out += ',';
            Escaped(member.key, out);
            out += ':';
            member.value.DumpTo(out);
        }
        out += '}';
    } else if (const auto* text = std::get_if<std::string>(&value_)) {
        Escaped(*text, out);
    } else if (const auto* flag = std::get_if<bool>(&value_)) {
        out += *flag ? "true" : "false";
    } else {
        // Numbers and null are left here, and AsString gives nothing for null. Booleans had to go
        // first, as AsString spells them True and False.
        out += AsString().value_or("null");
    }
}

const Json& Json::operator[](std::string_view key) const {
    // A key that is no index becomes Size(), which is just past the end and therefore gives null.
    if (IsArray()) return (*this)[ParseWhole<std::size_t>(key).value_or(Size())];
    const auto members = Members();
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? kNull : found->value;
}

const Json& Json::operator[](std::size_t index) const {
    if (IsObject()) return (*this)[std::to_string(index)];
    return index < Size() ? Items()[index] : kNull;
}

std::size_t Json::Size() const { return Items().size() + Members().size(); }

std::span<const Json> Json::Items() const {
    if (const auto* items = std::get_if<Array>(&value_)) return *items;
    return {};
}

std::span<const Json::Member> Json::Members() const {
    if (const auto* members = std::get_if<Object>(&value_)) return *members;
    return {};
}

Json& Json::Set(std::string_view key, Json value) {
    // Whatever else was here, an array included, is dropped. The reference returned points into
    // the member vector, so a later Set that adds a member can invalidate it.
    if (!IsObject()) value_ = Object{};
    auto& members = std::get<Object>(value_);
    const auto found = std::ranges::find(members, key, &Member::key);
    Member& member = found != members.end() ? *found : members.emplace_back(Member{std::string(key), {}});
    return member.value = std::move(value);
}

void Json::Rename(std::string_view key, std::string_view newKey) {
    if (!IsObject()) return;
    for (Member& member : std::get<Object>(value_)) {
        if (member.key == key) member.key = newKey;
    }
}

std::optional<bool> Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        if (EqualsIgnoringCase(Trimmed(*text), "true")) return true;
        if (EqualsIgnoringCase(Trimmed(*text), "false")) return false;
    }
    return std::nullopt;
}

std::optional<int> Json::AsInt() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return ParseWhole<int>(*text);
    const auto* number = std::get_if<double>(&value_);
    // The int must equal the double: 12.0 passes, 1.5 and 3e9 do not. Text never comes this way,
    // so the string "12.0" is refused.
    if (!number || ToInt(*number) != *number) return std::nullopt;
    return ToInt(*number);
}

std::optional<float> Json::AsFloat() const {
    std::optional<double> number;
    if (const auto* text = std::get_if<std::string>(&value_)) number = ParseWhole<double>(*text);
    if (const auto* stored = std::get_if<double>(&value_)) number = *stored;
    // Catches "inf" and "nan", which from_chars accepts, and numbers such as 1e39 that fit a
    // double but not a float.
    if (!number || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<std::string> Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<double>(&value_)) return fmt::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
    return std::nullopt;
}

}  // namespace wk
