/*
 * Keeps the matrix symmetric by writing both rows of a pair, so asking from either side gives the
 * same answer.
 */
#include "engine/physics/layers.hpp"

#include <algorithm>

namespace wk {

void LayerMatrix::Name(int layer, std::string name) { names_.at(static_cast<std::size_t>(layer)) = std::move(name); }

int LayerMatrix::Find(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find the first of them.
    return found == names_.end() || name.empty() ? -1 : static_cast<int>(found - names_.begin());
}

void LayerMatrix::Set(int a, int b, bool meets) {
    auto& rowA = rows_.at(static_cast<std::size_t>(a));
    auto& rowB = rows_.at(static_cast<std::size_t>(b));
    // `at` has already thrown for a layer outside 0 to 31, so both shifts are in range.
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    rowA = meets ? rowA | bitB : rowA & ~bitB;
    rowB = meets ? rowB | bitA : rowB & ~bitA;
}

}  // namespace wk
