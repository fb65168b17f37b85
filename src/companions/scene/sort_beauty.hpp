// The order of the companions' list: the owned first, the closest of them leading; then those to be had, then the
// locked. Other ties put the higher id first.
#pragma once

namespace wk {

struct ISortBeauty {
    // Whether x comes before y.
    bool operator()(int x, int y) const;
};

}  // namespace wk
