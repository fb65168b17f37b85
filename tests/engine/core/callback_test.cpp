#include "engine/core/callback.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace wk {
namespace {

// Copies keep state of their own, moves take it along, and what a callback holds is let go exactly once, whether
// it sits in place or in a pooled block.
template <std::size_t Padding>
void CheckCopiesAndMoves() {
    const auto held = std::make_shared<int>(0);
    {
        Callback<int(int)> counter = [held, padding = std::array<char, Padding>{}, count = 0](int step) mutable {
            return count += step + padding[0];
        };
        EXPECT_EQ(counter(1), 1);
        Callback<int(int)> copy = counter;
        EXPECT_EQ(copy(10), 11);
        EXPECT_EQ(counter(1), 2);

        Callback<int(int)> moved = std::move(counter);
        EXPECT_FALSE(counter);
        EXPECT_EQ(moved(1), 3);
        copy = moved;
        moved = nullptr;
        EXPECT_EQ(copy(1), 4);
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Callback, CopiesAndMovesKeepTheirOwnState) {
    CheckCopiesAndMoves<1>();
    CheckCopiesAndMoves<200>();
}

TEST(Callback, AnEmptyFunctionIsAnEmptyCallback) {
    EXPECT_FALSE(Callback<void()>(std::function<void()>()));
    EXPECT_FALSE(Callback<void()>(static_cast<void (*)()>(nullptr)));
    EXPECT_TRUE(Callback<void()>(std::function<void()>([] {})));
    Callback<void()> callback = [] {};
    EXPECT_FALSE(callback == nullptr);
}

}  // namespace
}  // namespace wk
