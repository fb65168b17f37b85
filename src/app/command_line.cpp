/*
 * Matches each word of an argument list against a table of options and hands its value to that
 * option's reader. The readers made here capture a reference to the caller's variable, store the
 * value there and return false to refuse it. Parse turns a refusal, an unknown option or a missing
 * value into one line on the error stream and the usage status. Readers run as their words are
 * reached, so the options before a mistake have already been stored when it is reported.
 */
#include "app/command_line.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/device.hpp"

namespace wk {
namespace {

constexpr int kMinPixels = 64;
constexpr int kMaxPixels = 8192;

void PrintHelp(const CommandLine& line) {
    fmt::print("usage: {} {}{}[OPTION...]\n", line.program, line.operandName, line.operandName.empty() ? "" : " ");
    const auto row = [](std::string_view usage, std::string_view help) { fmt::print("  {:<28}{}\n", usage, help); };
    for (const auto& option : line.options) row(fmt::format("{} {}", option.name, option.valueName), option.help);
    row("--version", "print the version");
    row("--help", "print this");
}

}  // namespace

std::optional<int> CommandLine::Parse(std::span<char* const> arguments) const {
    const auto mistake = [this](const std::string& what) {
        return Complain(program, what + " (see --help)", kExitUsage);
    };
    // Word 0 is the program's own path.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (word == "--help") {
            PrintHelp(*this);
            return 0;
        }
        if (word == "--version") {
            fmt::print("{} {}\n", program, Device::AppVersion());
            return 0;
        }
        // A lone dash counts as an operand, as it does in many command line tools.
        if (word == "-" || !word.starts_with('-')) {
            if (!readOperand || !readOperand(word)) return mistake(fmt::format("unexpected argument {}", word));
            continue;
        }
        const auto option = std::ranges::find(options, word, &Option::name);
        if (option == options.end()) return mistake(fmt::format("unknown option {}", word));
        const bool takesValue = !option->valueName.empty();
        // The next word is the value whatever it looks like: "--data --dev" sets the folder to
        // "--dev" and leaves the switch off.
        if (takesValue && ++i == arguments.size()) return mistake(fmt::format("{} needs {}", word, option->valueName));
        if (!option->read(takesValue ? arguments[i] : ""))
            return mistake(fmt::format("{} needs {}, not \"{}\"", word, option->valueName, arguments[i]));
    }
    return std::nullopt;
}

int Complain(std::string_view program, std::string_view message, int status) {
    // Empties the buffered output first, so that earlier lines come before the message when both
    // streams go to one place.
    std::fflush(stdout);
    fmt::print(stderr, "{}: {}\n", program, message);
    return status;
}

CommandLine::Reader ReadUrl(std::string& url) {
    return [&url](std::string_view value) {
        if (value.ends_with('/')) value.remove_suffix(1);
        url = value;
        return url.starts_with("http://") || url.starts_with("https://");
    };
}

CommandLine::Reader ReadSize(PixelSize& size) {
    return [&size](std::string_view value) {
        const std::size_t cross = value.find('x');
        if (cross == std::string_view::npos) return false;
        // A part that is not wholly a number becomes 0, which the range check then refuses: "800x"
        // gives 800 by 0, and "640x480x2" gives 640 by 0.
        size = {ParseNumber<int>(value.substr(0, cross)).value_or(0),
                ParseNumber<int>(value.substr(cross + 1)).value_or(0)};
        return std::min(size.width, size.height) >= kMinPixels && std::max(size.width, size.height) <= kMaxPixels;
    };
}

}  // namespace wk
