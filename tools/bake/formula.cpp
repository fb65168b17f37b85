/*
 * Evaluates the expressions in braces by reading them once from left to right, with no syntax
 * tree. FillFormulas hands each brace that is not simply a variable to a Formula, whose Evaluate
 * reads keyframes; each key is a Sum of Products of Terms, and a bracket in a Term leads back to
 * Sum. These methods share `rest_`, the text still unread, and take their parts off its front.
 * ParseEach is separate: it turns a list into rows of variables of the kind that FillFormulas
 * takes.
 */
#include "bake/formula.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/support.hpp"
#include "engine/math/scalar.hpp"

namespace wk::bake {
namespace {

using Function = float (*)(float);
using Functions = std::map<std::string_view, Function>;

// From 0 to 1, and the same on every machine.
float Scatter(float seed) {
    // Four hex digits reach at most 65535 and are divided by 65536, so the result stays below 1;
    // "8000" gives 0.5.
    constexpr int kHexDigits = 4;
    const std::string hash = Fingerprint(fmt::format("{}", seed));
    return ToFloat(std::stoi(hash.substr(0, kHexDigits), nullptr, 16)) / (1 << (4 * kHexDigits));
}

const Functions kFunctions = {
    {"sin", [](float degrees) { return std::sin(Radians(degrees)); }},
    {"cos", [](float degrees) { return std::cos(Radians(degrees)); }},
    {"abs", [](float x) { return std::abs(x); }},
    {"floor", [](float x) { return std::floor(x); }},
    {"rand", Scatter},
};

// These bend the way between two keys, from 0 to 1: halfway, "in" gives 0.25 and "out" 0.75, while
// "step" holds the earlier value until the next key.
const Functions kEases = {
    {"", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"smooth", SmoothStep},
    {"step", [](float t) { return std::floor(t); }},
};

// Good for one Evaluate, which uses up `rest_`. It only refers to the text and the variables, so
// both must outlive it.
class Formula {
public:
    Formula(std::string_view text, const Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

    float Evaluate() {
        std::vector<Key> keys;
        do {
            Key& key = keys.emplace_back(Key{Sum()});
            if (Take('@')) key.time = Sum();
            key.ease = Lookup(kEases, Name());
        } while (Take('~'));
        if (!Trim(rest_).empty()) Fail(fmt::format("unexpected \"{}\"", Trim(rest_)));
        // A lone value does not ask for `t`, so plain arithmetic works where nothing sets it.
        const float value = keys.size() == 1 ? keys[0].value : Interpolate(keys, Variable("t"));
        // Division does not check for zero; an infinite or NaN result is caught here.
        if (!std::isfinite(value)) Fail("the result is not a number");
        return value;
    }

private:
    struct Key {
        float value = 0;
        std::optional<float> time = {};
        Function ease = nullptr;  // of the way to this key
    };

    static float Interpolate(const std::vector<Key>& keys, float t) {
        // Keys without a time are spread evenly by their place: three of them stand at 0, 0.5 and
        // 1. At least two keys are needed, or this divides by zero.
        const auto timeOf = [&](std::size_t i) { return keys[i].time.value_or(ToFloat(i) / ToFloat(keys.size() - 1)); };
        if (t <= timeOf(0)) return keys[0].value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // The first key later than `t` ends the span, so the divisor below is above zero even
            // where two keys share a time. {0 ~ 10 ~ 0 out} at t = 0.75 is halfway from 10 to 0,
            // eased to 0.75, which gives 2.5.
            if (t >= timeOf(i)) continue;
            const float along = (t - timeOf(i - 1)) / (timeOf(i) - timeOf(i - 1));
            return Lerp(keys[i - 1].value, keys[i].value, keys[i].ease(along));
        }
        return keys.back().value;
    }

    float Sum() {
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Term();;) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else if (Take('%')) {
                const float period = Term();
                // Rounds down, unlike std::fmod, so the result takes the sign of the period: -1 %
                // 4 is 3.
                value -= period * std::floor(value / period);
            } else {
                return value;
            }
        }
    }

    float Term() {
        if (Take('-')) return -Term();
        if (Take('(')) return Bracketed();
        // Names are tried before numbers, so std::from_chars does not get to read "inf" or "nan".
        // Only a bracket after it makes a name a function.
        if (const std::string_view name = Name(); !name.empty())
            return Take('(') ? Lookup(kFunctions, name)(Bracketed()) : Variable(name);
        float value = 0;
        const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (failure != std::errc{}) Fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    float Bracketed() {
        const float value = Sum();
        if (!Take(')')) Fail("a \")\" is missing");
        return value;
    }

    float Variable(std::string_view name) const {
        const auto found = variables_.find(name);
        if (found == variables_.end()) Fail(fmt::format("nothing sets data-{}", name));
        const auto number = ParseNumber(found->second);
        if (!number) Fail(fmt::format("{} is not a number", name));
        return *number;
    }

    Function Lookup(const Functions& functions, std::string_view name) const {
        if (!functions.contains(name)) Fail(fmt::format("unknown word \"{}\"", name));
        return functions.at(name);
    }

    // Letters, then also digits, so "x2" is a name and "2x" is not. Where no name stands, the
    // result is empty and only blanks are skipped.
    std::string_view Name() {
        rest_ = Trim(rest_);
        std::size_t length = 0;
        const auto belongs = [&](unsigned char c) { return std::isalpha(c) || (length > 0 && std::isdigit(c)); };
        while (length < rest_.size() && belongs(rest_[length])) ++length;
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    bool Take(char symbol) {
        rest_ = Trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::invalid_argument(fmt::format("{} in {{{}}}", what, whole_));
    }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

// Three decimals are finer than a pixel, and hide float noise from the cache.
std::string Print(float value) { return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0f); }

// "1..3" gives 1 2 3 and "08..10" gives 08 09 10; anything else stands for itself.
void AppendRange(const std::string& item, std::vector<std::string>& values) {
    const std::size_t dots = item.find("..");
    if (dots == item.npos) return values.push_back(item);
    const auto first = ParseNumber(item.substr(0, dots)), last = ParseNumber(item.substr(dots + 2));
    if (!first || !last) throw std::invalid_argument(fmt::format("\"{}\" is not a range", item));
    const std::size_t width = item[0] == '0' ? dots : 1;
    for (int n = ToInt(*first); n <= ToInt(*last); ++n) values.push_back(fmt::format("{:0{}}", n, width));
}

}  // namespace

std::string FillFormulas(std::string_view text, const Variables& variables) {
    std::string filled;
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw std::invalid_argument("a \"}\" is missing");
        const std::string_view formula = text.substr(open + 1, close - open - 1);
        const auto variable = variables.find(formula);
        filled += text.substr(0, open);
        // A variable's own name gives its text untouched, which need not be a number; {1/3} is
        // computed and gives 0.333.
        filled += variable != variables.end() ? variable->second : Print(Formula(formula, variables).Evaluate());
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

std::vector<Variables> ParseEach(std::string_view list) {
    const std::size_t colon = list.find(':');
    const std::vector<std::string> names = Split(list.substr(0, colon));
    if (colon == list.npos || names.empty()) throw std::invalid_argument("data-each needs \"names: values\"");
    std::vector<std::string> values;
    // Commas and blanks separate alike, so only the count of names splits the values into rows.
    for (const std::string& item : Split(list.substr(colon + 1), " \t\n,")) AppendRange(item, values);
    if (values.size() % names.size() != 0)
        throw std::invalid_argument(fmt::format("each row of data-each needs {} values", names.size()));

    std::vector<Variables> rows(values.size() / names.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Set first, so a column called `i` replaces the count.
        rows[row]["i"] = std::to_string(row);
        for (std::size_t n = 0; n < names.size(); ++n) rows[row][names[n]] = values[row * names.size() + n];
    }
    return rows;
}

}  // namespace wk::bake
