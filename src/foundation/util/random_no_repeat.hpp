// A shuffle bag: every item comes once a round, in random order.
#pragma once

#include <vector>

#include "engine/core/fault.hpp"
#include "engine/core/random.hpp"

namespace wk {

template <class T>
class RandomNoRepeat {
public:
    RandomNoRepeat() = default;
    explicit RandomNoRepeat(std::vector<T> items) : ListTemp(items), listRandom(std::move(items)) {}

    std::vector<T> ListTemp;  // not yet drawn in this round

    T Random() {
        if (ListTemp.empty()) ListTemp = listRandom;
        Require(!ListTemp.empty(), "a draw from an empty bag");
        const auto drawn = ListTemp.begin() + wk::Random::Range(0, static_cast<int>(ListTemp.size()));
        T item = std::move(*drawn);
        ListTemp.erase(drawn);
        return item;
    }

private:
    std::vector<T> listRandom;
};

}  // namespace wk
