/*
 * Checks that versions compare part by part as numbers, with a further part counting as later, and
 * that malformed ones compare as equal.
 */
#include "foundation/text/versions.hpp"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(Versions, CompareByNumberAndMalformedOnesAreEqual) {
    EXPECT_LT(CompareVersions("1.0.9", "1.0.10"), 0);
    EXPECT_GT(CompareVersions("1.2.0", "1.2"), 0);
    // The last one is malformed because its first number is too large for a 32-bit int.
    for (const char* malformed : {"", "2", "1.", "1..2", "1.-2", "1.2b", "1.2.3.4.5", "99999999999.0"})
        EXPECT_EQ(CompareVersions("1.5", malformed), 0) << malformed;
}

}  // namespace
}  // namespace wk
