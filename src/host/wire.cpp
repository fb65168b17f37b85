#include "host/wire.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "host/message.hpp"

namespace wk::host {
namespace {

constexpr std::size_t kMaxKeyBytes = 768;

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
        Json(text).dump();
    } catch (const Json::type_error&) {
        throw Refusal{Status::BadRequest, "not UTF-8"};
    }
}

Path Checked(Path path) {
    if (path.size() > kMaxDepth) throw Refusal{Status::BadRequest, "path too deep"};
    for (const std::string& key : path) {
        const bool barred = std::ranges::any_of(key, [](unsigned char c) { return c < ' ' || c == '/'; });
        if (barred || key.empty() || key == "." || key == ".." || key.size() > kMaxKeyBytes)
            throw Refusal{Status::BadRequest, "bad path"};
        RequireUtf8(key);
    }
    return path;
}

// Looked at before parsing, so that a megabyte of brackets is never built into a tree.
bool NestsDeeperThan(std::string_view json, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

Path ParsePath(std::string_view text) { return Checked(Split(text, '/')); }

Path ParseEscapedPath(std::string_view text) {
    Path path = Split(text, '/');
    for (std::string& key : path) key = Unescape(key);
    return Checked(std::move(path));
}

std::string QueryValue(std::string_view query, std::string_view name) {
    const std::string prefix = fmt::format("{}=", name);
    for (std::string& pair : Split(query, '&')) {
        if (!pair.starts_with(prefix)) continue;
        std::ranges::replace(pair, '+', ' ');
        std::string value = Unescape(pair.substr(prefix.size()));
        RequireUtf8(value);
        return value;
    }
    return {};
}

Json ParseJson(std::string_view text, std::size_t maxDepth) {
    if (NestsDeeperThan(text, maxDepth)) throw Refusal{Status::BadRequest, "JSON too deep"};
    Json value = Json::parse(text, nullptr, false);
    // The parser takes a zero byte for the end of its input.
    if (value.is_discarded() || text.find('\0') != std::string_view::npos)
        throw Refusal{Status::BadRequest, "malformed JSON"};
    return value;
}

std::string TextMember(const Json& object, const char* name, std::size_t maxBytes) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) throw Refusal{Status::BadRequest, "a member is missing"};
    std::string text = *member;
    if (text.empty()) throw Refusal{Status::BadRequest, "a member is empty"};
    if (text.size() > maxBytes) throw Refusal{Status::TooLarge, "a member is too long"};
    return text;
}

std::string EventText(std::string_view name, std::string_view json) {
    return fmt::format("event: {}\ndata: {}\n\n", name, json);
}

}  // namespace wk::host
