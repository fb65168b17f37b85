/*
 * Turns request text into paths, query values and JSON, and throws a Refusal with a status as soon
 * as something does not fit. Both path readers split at the slashes and end in Checked, so the
 * same limits hold however a path arrives. JSON is scanned as plain text for depth and number
 * precision first, and only then given to the parser.
 */
#include "host/wire.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/message.hpp"

namespace wk::host {
namespace {

constexpr std::size_t kMaxKeyBytes = 768;

// Empty text gives no pieces, which makes it the root path. Otherwise there is one piece more than
// separators, so "a//b" and "a/" yield an empty piece, which Checked refuses.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(text.empty() ? 0 : 1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both characters must be hex digits: "%4" at the end of the text or "%4g" stops the
        // conversion after one, and is refused.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
            throw Refusal{Status::BadRequest, "bad escape"};
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

// Whatever is stored must be fit to be written out as JSON again.
void RequireUtf8(const std::string& text) {
    try {
        // Writing a string out is what makes the library check its UTF-8; it throws a type_error
        // on a bad byte.
        Json(text).dump();
    } catch (const Json::type_error&) {
        throw Refusal{Status::BadRequest, "not UTF-8"};
    }
}

Path Checked(Path path) {
    if (path.size() > kMaxDepth) throw Refusal{Status::BadRequest, "path too deep"};
    for (const std::string& key : path) {
        // The bytes are taken as unsigned, since a signed char would put those of multi-byte UTF-8
        // below the space and bar them.
        const bool barred = std::ranges::any_of(key, [](unsigned char c) { return c < ' ' || c == '/'; });
        if (barred || key.empty() || key == "." || key == ".." || key.size() > kMaxKeyBytes)
            throw Refusal{Status::BadRequest, "bad path"};
        RequireUtf8(key);
    }
    return path;
}

// A number as digits and an exponent, with no zero at either end of the digits: "1.50e2" and "150" are both 15, 1.
std::pair<std::string, long> Canonical(std::string_view number) {
    // For "1.50e2" the digits are 150 and the exponent is -2 + 2 = 0; dropping the last zero
    // raises it to 1. The sign is left out, because both texts compared come from the same value.
    std::string digits;
    long exponent = 0;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            inFraction = true;
        } else if (number[i] != '-') {
            digits += number[i];
            if (inFraction) --exponent;
        }
    }
    // An "e" with nothing after it gives no digits, which equals no real number. It also keeps the
    // look at number[i + 1] below within the text.
    if (i + 1 >= number.size() && i < number.size()) return {"", 0};
    if (i < number.size()) {
        long written = 0;
        // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it
        // to read.
        const std::string_view tail = number.substr(i + (number[i + 1] == '+' ? 2 : 1));
        if (std::from_chars(tail.data(), tail.data() + tail.size(), written).ec != std::errc()) return {"", 0};
        exponent += written;
    }
    const std::size_t first = digits.find_first_not_of('0');
    // Zero has no digit to trim to, so "0.00" and "0e5" both become 0, 0 here.
    if (first == std::string::npos) return {"0", 0};
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long>(digits.size() - 1 - last);
    return {digits.substr(first, last - first + 1), exponent};
}

// Whether the value that the parser makes of `number` is written the same way, so that it reads back as sent.
bool ReadsBackAsWritten(std::string_view number) {
    const char* begin = number.data();
    const char* end = begin + number.size();
    // A whole number must fit 64 bits, signed or unsigned. The parser would turn a larger one into
    // a double and could lose digits.
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const auto fits = [&](auto whole) {
            const auto [stop, error] = std::from_chars(begin, end, whole);
            return error == std::errc() && stop == end;
        };
        return fits(std::int64_t{}) || fits(std::uint64_t{});
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return false;
    std::array<char, 32> shortest{};
    const char* written = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value).ptr;
    // "1.50" passes, as its shortest form "1.5" is also 15, -1. A fraction with more digits than a
    // double can hold comes back shorter and fails.
    return Canonical(number) == Canonical({shortest.data(), written});
}

// Looked at before parsing, so that a megabyte of brackets is never built into a tree.
void RequireFitJson(std::string_view json, std::size_t maxDepth) {
    // Only strings, brackets and numbers are followed here; unbalanced or mismatched brackets are
    // left for the parser to refuse.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) throw Refusal{Status::BadRequest, "JSON too deep"};
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = std::min(json.find_first_not_of("0123456789+-.eE", i), json.size());
            if (!ReadsBackAsWritten(json.substr(i, end - i)))
                throw Refusal{Status::BadRequest, "a number would not read back as written"};
            // Goes to the last character of the number, as the loop itself steps past it.
            i = end - 1;
        }
    }
}

}  // namespace

Path ParsePath(std::string_view text) { return Checked(Split(text, '/')); }

Path ParseEscapedPath(std::string_view text) {
    Path path = Split(text, '/');
    // Unescaped only after the split, so "%2F" puts a slash inside a key, which Checked refuses,
    // rather than making two keys.
    for (std::string& key : path) key = Unescape(key);
    return Checked(std::move(path));
}

// The first pair with this name wins. An absent name and one with nothing after its "=" both give
// the empty text.
std::string QueryValue(std::string_view query, std::string_view name) {
    const std::string prefix = fmt::format("{}=", name);
    for (std::string& pair : Split(query, '&')) {
        if (!pair.starts_with(prefix)) continue;
        // Comes before unescaping, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
        std::ranges::replace(pair, '+', ' ');
        std::string value = Unescape(pair.substr(prefix.size()));
        RequireUtf8(value);
        return value;
    }
    return {};
}

Json ParseJson(std::string_view text, std::size_t maxDepth) {
    RequireFitJson(text, maxDepth);
    Json value = Json::parse(text, nullptr, false);
    // The parser takes a zero byte for the end of its input.
    if (value.is_discarded() || text.find('\0') != std::string_view::npos)
        throw Refusal{Status::BadRequest, "malformed JSON"};
    return value;
}

std::string TextMember(const Json& object, const char* name, std::size_t maxBytes) {
    // On a value that is not an object, find gives end(), so an array or a number is refused like
    // a missing member.
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) throw Refusal{Status::BadRequest, "a member is missing"};
    std::string text = *member;
    if (text.empty()) throw Refusal{Status::BadRequest, "a member is empty"};
    if (text.size() > maxBytes) throw Refusal{Status::TooLarge, "a member is too long"};
    return text;
}

// `json` must be a single line, because a line break would end the data field and a blank line the
// whole event.
std::string EventText(std::string_view name, std::string_view json) {
    return fmt::format("event: {}\ndata: {}\n\n", name, json);
}

}  // namespace wk::host
