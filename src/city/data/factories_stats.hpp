// The game-table rows of the gold factories: their curves, their slots and their tiers.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/bound.hpp"
#include "engine/math/scalar.hpp"
#include "foundation/number/number.hpp"

namespace wk {

// Every array of four below that is not by tier is by upgrade kind: speed, diamond chance, gold, capacity.
struct FactoriesStats {
    static constexpr int kMostLevel = 10'000;
    static constexpr int kMostAmount = 1'000'000'000;
    static constexpr int kWholePercent = 100;
    static constexpr float kMostSeconds = 86'400;
    static constexpr float kShortestCycle = 0.01f;

    struct FactoryStats {
        ShortCutNumber goldPrice;
        ShortCutNumber diamondPrice;  // the other way to pay
        int unlockLevel = 0;

        WK_FIELDS(FactoryStats, goldPrice, diamondPrice, unlockLevel)
        bool AfterRead() {
            Bound(unlockLevel, 0, kMostLevel);
            return true;
        }
    };

    struct FactoryTierStats {
        std::array<int, 2> exploitedGold{};  // gold a product at level 0, and its growth in percent a level
        std::array<int, 4> maxLevel{};
        std::array<Number, 3> moneyUpgrade;  // gold, potion and diamonds to leave this tier
        int xGoldValue = 0;                  // a critical product's multiplier
        int xGoldRate = 0;                   // and its chance in percent
        int xDiamondValue = 0;
        int xDiamondRate = 0;
        int increaseDiamondValue = 0;
        int increaseDiamondRate = 0;

        WK_FIELDS(FactoryTierStats, exploitedGold, maxLevel, moneyUpgrade, xGoldValue, xGoldRate, xDiamondValue,
                  xDiamondRate, increaseDiamondValue, increaseDiamondRate)
        bool AfterRead() {
            Bound(exploitedGold, 0, kMostAmount);
            Bound(maxLevel, 0, kMostLevel);
            Bound(xGoldValue, 1, kMostAmount);
            Bound(xDiamondValue, 1, kMostAmount);
            Bound(increaseDiamondValue, 0, kMostAmount);
            for (int* rate : {&xGoldRate, &xDiamondRate, &increaseDiamondRate}) Bound(*rate, 0, kWholePercent);
            return true;
        }
    };

    std::array<float, 2> timeProcess{};  // seconds a cycle at level 0, and seconds saved a level
    int baseDiamond = 0;
    std::array<float, 2> diamondPercent{};  // at level 0, and added a level
    std::array<int, 2> goldCapacity{};      // likewise, in products
    std::array<int, 4> typeUpgradeGoldCoeff{};
    std::array<FactoryStats, 58> factoryStats;  // in the order they are bought
    std::array<FactoryTierStats, 4> tierStats;

    // The curves that all tiers share, neither rounded nor bounded, save that the capacity stays an int.
    float TimeAt(int level) const { return timeProcess[0] - timeProcess[1] * ToFloat(level); }
    float DiamondPercentAt(int level) const { return diamondPercent[0] + diamondPercent[1] * ToFloat(level); }
    int CapacityAt(int level) const { return SaturateToInt(goldCapacity[0] + std::int64_t{goldCapacity[1]} * level); }

    WK_FIELDS(FactoriesStats, timeProcess, baseDiamond, diamondPercent, goldCapacity, typeUpgradeGoldCoeff,
              factoryStats, tierStats)
    // A cycle takes time at every speed level that a tier allows.
    bool AfterRead() {
        Bound(timeProcess, 0.0f, kMostSeconds);
        Bound(baseDiamond, 0, kMostAmount);
        Bound(diamondPercent, 0.0f, ToFloat(kWholePercent));
        Bound(goldCapacity, 0, kMostAmount);
        Bound(typeUpgradeGoldCoeff, 0, kMostAmount);
        timeProcess[0] = std::max(timeProcess[0], kShortestCycle);
        for (FactoryTierStats& tier : tierStats) {
            int& fastest = tier.maxLevel[0];
            Bound(fastest, 0, kMostLevel);
            if (timeProcess[1] > 0) {
                fastest = std::min(fastest, std::max(ToInt((timeProcess[0] - kShortestCycle) / timeProcess[1]), 0));
            }
            while (fastest > 0 && TimeAt(fastest) < kShortestCycle) --fastest;  // for the rounding
        }
        return true;
    }
};

}  // namespace wk
