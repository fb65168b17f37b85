// The {formulas} inside an SVG's attributes and texts: variables, arithmetic and keyframes.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wk::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

// Both throw std::invalid_argument; the caller knows the file and the line.

// Replaces each {formula} by its value. Keyframes follow the variable `t`.
std::string FillFormulas(std::string_view text, const Variables& variables);
// The rows of a data-each list: "n: 1..3", "tone: d g e" or "name tone: blue d, gold g". `i` counts them from 0.
std::vector<Variables> ParseEach(std::string_view list);

}  // namespace wk::bake
