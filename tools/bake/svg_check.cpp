/*
 * Checks one SVG element: its name against a list, its `d` as path data and its `transform` as a
 * list of functions. Both attribute checks eat their text from the front through a shrinking
 * string_view, and share TakeNumbers, which counts the numbers before the next thing that is not
 * one. The first fault throws.
 */
#include "bake/svg_check.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <stdexcept>

#include "bake/support.hpp"

namespace wk::bake {
namespace {

const std::set<std::string_view> kElements = {
    "g",    "path", "rect",     "circle", "ellipse", "line",   "polygon", "polyline",       "text",           "tspan",
    "stop", "use",  "clipPath", "mask",   "pattern", "filter", "marker",  "linearGradient", "radialGradient", "svg"};

// Numbers per command, by lower-case letter, as both cases take the same number.
const std::map<char, int> kPathArguments = {{'m', 2}, {'l', 2}, {'h', 1}, {'v', 1}, {'c', 6},
                                            {'s', 4}, {'q', 4}, {'t', 2}, {'a', 7}, {'z', 0}};

const std::map<std::string_view, std::set<int>> kTransformArguments = {
    {"matrix", {6}}, {"translate", {1, 2}}, {"scale", {1, 2}}, {"rotate", {1, 3}}, {"skewX", {1}}, {"skewY", {1}}};

void SkipSeparators(std::string_view& text) {
    // "+" counts as a separator because from_chars refuses a leading plus. When nothing but
    // separators is left, find gives npos and min turns that into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n,+"), text.size()));
}

// Removes the numbers at the front of `text` and counts them. An arc's two flags need nothing between them.
int TakeNumbers(std::string_view& text, bool arc) {
    for (int count = 0;; ++count) {
        SkipSeparators(text);
        const int position = count % kPathArguments.at('a');
        // Flags are the fourth and fifth of each seven numbers and are read as one character: "1 1
        // 0 0110 10" gives 1, 1, 0, 0, 1, 10, 10.
        const bool flag = arc && (position == 3 || position == 4) && !text.empty();
        double value = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + (flag ? 1 : text.size()), value);
        if (failure != std::errc{}) return count;
        text.remove_prefix(end - text.data());
    }
}

void CheckPath(std::string_view data) {
    constexpr std::size_t kQuoted = 30;
    for (bool first = true; !(data = Trim(data)).empty(); first = false) {
        const std::string_view here = data.substr(0, kQuoted);
        const auto command = kPathArguments.find(static_cast<char>(std::tolower(static_cast<unsigned char>(data[0]))));
        // The first command must be a move, in either case.
        if (command != kPathArguments.end() && (!first || command->first == 'm')) {
            data.remove_prefix(1);
            const int count = TakeNumbers(data, command->first == 'a');
            // A command may repeat its arguments without its letter: "l 1 2 3 4" is two lines,
            // while three numbers are an error. "z" takes none.
            if (command->second == 0 ? count == 0 : count > 0 && count % command->second == 0) continue;
        }
        throw std::invalid_argument(fmt::format("broken path data at \"{}\"", here));
    }
}

void CheckTransform(std::string_view transform) {
    std::string_view rest = transform;
    for (SkipSeparators(rest); !rest.empty(); SkipSeparators(rest)) {
        const std::size_t open = rest.find('(');
        const auto counts = kTransformArguments.find(Trim(rest.substr(0, open)));
        // Without a "(", `open` is npos and open + 1 wraps to 0, so nothing is removed and the
        // test below throws.
        rest.remove_prefix(open + 1);
        // TakeNumbers must run before the look at ")", since it moves `rest` there.
        if (counts == kTransformArguments.end() || !counts->second.contains(TakeNumbers(rest, false)) ||
            !rest.starts_with(')'))
            throw std::invalid_argument(fmt::format("broken transform \"{}\"", transform));
        rest.remove_prefix(1);
    }
}

}  // namespace

void CheckSvgElement(const Element& element) {
    // Names are matched with their case. Filter primitives are known by their prefix alone.
    if (!kElements.contains(element.name) && !element.name.starts_with("fe"))
        throw std::invalid_argument(fmt::format("unknown element <{}>", element.name));
    for (const auto& [name, value] : element.attributes) {
        if (name == "d") CheckPath(value);
        if (name == "transform") CheckTransform(value);
    }
}

}  // namespace wk::bake
