/*
 * Checks float to int conversion at its edges and that an inverse undoes a mirrored, turned and
 * stretched transform.
 */
#include "engine/math/geometry.hpp"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(Scalar, ToIntTruncatesAndSaturates) {
    EXPECT_EQ(ToInt(-2.9f), -2);
    // One past the largest int, where a plain cast is undefined.
    EXPECT_EQ(ToInt(2147483648.0f), 2147483647);
    EXPECT_EQ(ToInt(-1e30f), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
}

TEST(Geometry, InverseUndoesAMirroredRotation) {
    const Affine transform = Affine::From({3, -4}, 30, {-2, 0.5f});
    EXPECT_LT(Distance(transform.Inverse() * (transform * Vec2{7, 9}), {7, 9}), 1e-4f);
}

}  // namespace
}  // namespace wk
