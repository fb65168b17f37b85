// The game-table rows of the companions and of the gifts they take.
#pragma once

#include <string>

#include "engine/math/bound.hpp"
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
    bool AfterRead() {
        Bound(defaultCoeff, 0, kMostCoeff);
        Bound(increaseValue, 0, kMostCoeff);
        Bound(unlockLevel, 0, kMostLevel);
        return true;
    }

private:
    static constexpr float kMostCoeff = 10'000;
    static constexpr int kMostLevel = 10'000;
};

struct BeautyGiftStats {
    int id = 0;  // a CardBeautyGiftType, and the row's position
    std::string giftName;
    int coeff = 0;  // intimacy for one gift
    Number diamondPrice;

    WK_FIELDS(BeautyGiftStats, id, giftName, coeff, diamondPrice)
    bool AfterRead() {
        Bound(coeff, 0, kMostIntimacy);
        return true;
    }

private:
    static constexpr int kMostIntimacy = 1'000'000;
};

}  // namespace wk
