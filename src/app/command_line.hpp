// Reads a program's options from one table, which also gives its help text.
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/pixel_size.hpp"

namespace wk {

inline constexpr int kExitUsage = 2;

struct CommandLine {
    using Reader = std::function<bool(std::string_view value)>;  // false refuses the value

    struct Option {
        std::string_view name;
        std::string_view valueName;  // empty for a switch
        std::string_view help;
        Reader read;
    };

    // An exit status when the program has nothing more to do: after --help, --version, or one line on a mistake.
    std::optional<int> Parse(std::span<char* const> arguments) const;

    std::string_view program;
    std::string_view operandName;  // empty when it takes none
    Reader readOperand;
    std::vector<Option> options;
};

// Prints "program: message" on the error stream, and gives `status` back.
int Complain(std::string_view program, std::string_view message, int status = 1);

// Nothing unless the whole text is the number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Text>
CommandLine::Reader ReadText(Text& text) {
    return [&text](std::string_view value) {
        text = value;
        return !value.empty();
    };
}
CommandLine::Reader ReadUrl(std::string& url);
CommandLine::Reader ReadSize(PixelSize& size);

}  // namespace wk
