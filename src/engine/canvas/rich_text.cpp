/*
 * Turns UTF-8 into coloured characters and back. ReadLetters eats its view from the front through
 * helpers that shorten it by what they used; a colour tag that fails to parse leaves the view
 * untouched and is read as plain text. Open colours wait on a stack, so closing one brings back
 * the colour around it.
 */
#include "engine/canvas/rich_text.hpp"

#include <array>
#include <bit>
#include <charconv>

namespace wk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The smallest character that takes 1, 2, 3 and 4 bytes, and the first that is too large.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0x80, 0x800, 0x10000, 0x110000};

// In the tones of the game's palette, which read well inside an ink outline.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"red", 0xFF5A45},  {"green", 0x7FD648},  {"yellow", 0xFFDE4A}, {"orange", 0xFF9A3C}, {"blue", 0x45BDF7},
    {"cyan", 0xB8F2FF}, {"purple", 0xC98AF2}, {"grey", 0xC4BFB4},   {"white", 0xFFFFFF},  {"black", 0x000000}};

char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = static_cast<std::uint8_t>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const std::uint8_t lead = take();
    // The leading one bits give the length in bytes: none means ASCII, and a single one is a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // For 0xC3 0xA9 the mask 0x7F >> 2 = 0x1F leaves 3, and the loop makes 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the view, so it can begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (take() & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // The first test refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 where two
    // bytes begin.
    return code < kFirstOfLength[length - 1] || code >= kFirstOfLength.back() || isSurrogate ? kReplacement : code;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors)
        if (value == name) return Color::Hex(rgb);
    if (!TakePrefix(value, "#") || (value.size() != 6 && value.size() != 8)) return std::nullopt;
    std::uint32_t hex = 0;
    // Parsing stops at the first character that is no hex digit, short of the end.
    if (std::from_chars(value.begin(), value.end(), hex, 16).ptr != value.end()) return std::nullopt;
    // FF5A4580 splits into the colour FF5A45 and an alpha of 0x80 / 255, about 0.5.
    return value.size() == 6 ? Color::Hex(hex) : Color::Hex(hex >> 8, ToFloat(hex & 0xFF) / 255);
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!TakePrefix(rest, "<color=")) return std::nullopt;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const auto color = ParseColor(rest.substr(0, end));
    if (color) text = rest.substr(end + 1);
    return color;
}

}  // namespace

void ReadLetters(std::string_view utf8, bool isRich, std::vector<Letter>& letters) {
    letters.clear();
    std::vector<Color> open;
    const auto add = [&](char32_t code) {
        letters.push_back({code, open.empty() ? std::nullopt : std::optional(open.back())});
    };
    while (!utf8.empty()) {
        if (!isRich || utf8.front() != '<') {
            add(TakeCharacter(utf8));
        } else if (const auto color = TakeColorTag(utf8)) {
            open.push_back(*color);
        } else if (TakePrefix(utf8, "</color>")) {
            // A closing tag with nothing open is swallowed and changes nothing.
            if (!open.empty()) open.pop_back();
        } else {
            if (!TakePrefix(utf8, kLessThanTag)) utf8.remove_prefix(1);
            add(U'<');
        }
    }
}

// Colours are dropped. Codes must lie below 0x110000, as ReadLetters leaves them, for the search
// to stop within the table.
std::string ToUtf8(std::span<const Letter> letters) {
    std::string utf8;
    for (const Letter& letter : letters) {
        int tail = 0;
        while (letter.code >= kFirstOfLength[tail + 1]) ++tail;
        // The cast below keeps the low byte. For 0xE9 the tail is 1, 0xFF00 >> 2 ends in 0xC0, and
        // adding 0xE9 >> 6 = 3 gives 0xC3.
        const int marker = tail == 0 ? 0 : 0xFF00 >> (tail + 1);
        utf8 += static_cast<char>(marker | letter.code >> 6 * tail);
        while (tail-- > 0) utf8 += static_cast<char>(0x80 | (letter.code >> 6 * tail & 0x3F));
    }
    return utf8;
}

std::string ColorTagged(std::string_view text, std::string_view hex) {
    return std::string("<color=#").append(hex).append(">").append(text).append("</color>");
}

}  // namespace wk
