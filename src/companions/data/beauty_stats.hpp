// The game-table rows of the companions and of the gifts they take.
#pragma once

#include <string>

#include "foundation/number/number.hpp"

namespace wk {

struct BeautyStats {
    int id = 0;              // also the row's position
    std::string beautyName;  // also the source name of her buff, so no two are alike
    int buffId = 0;
    float defaultCoeff = 0;
    float increaseValue = 0;  // for each level and each tier
    int unlockLevel = 0;

    WK_FIELDS(BeautyStats, id, beautyName, buffId, defaultCoeff, increaseValue, unlockLevel)
};

struct BeautyGiftStats {
    int id = 0;  // a CardBeautyGiftType, and the row's position
    std::string giftName;
    int coeff = 0;  // intimacy for one gift
    Number diamondPrice;

    WK_FIELDS(BeautyGiftStats, id, giftName, coeff, diamondPrice)
};

}  // namespace wk
