// Reads UTF-8 with colour tags into coloured characters.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"

namespace wk {

// Stands for a '<' that opens no tag.
inline constexpr std::string_view kLessThanTag = "<lt>";

struct Letter {
    char32_t code = 0;
    std::optional<Color> color;  // none takes the text's own
};

// Replaces `letters`. A broken sequence becomes U+FFFD, and an unknown tag stays as it is written.
void ReadLetters(std::string_view utf8, bool isRich, std::vector<Letter>& letters);
std::string ToUtf8(std::span<const Letter> letters);
// `text` inside a colour tag; `hex` is "RRGGBB" or "RRGGBBAA".
std::string ColorTagged(std::string_view text, std::string_view hex);

}  // namespace wk
