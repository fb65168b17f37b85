/*
 * Checks a large number held as groups of three decimal digits, lowest group first, so {500, 12}
 * stands for 12,500. N builds a number from groups and Of reads them back, so the tables can
 * compare the stored form exactly. The tests go from arithmetic and odd input to random sums,
 * display and conversion to int.
 */
#include "foundation/number/number.hpp"

#include <gtest/gtest.h>

#include "engine/core/random.hpp"

namespace wk {
namespace {

using Groups = std::vector<int>;

Number N(const Groups& groups) { return Number(groups); }
Groups Of(const Number& number) { return Groups(number.Groups().begin(), number.Groups().end()); }

TEST(Number, ArithmeticKeepsItsFloatRounding) {
    // Some results carry the error of a 24-bit float on purpose: 16,777,217 is kept as 16,777,216
    // and 123,456,789 as 123,456,792. In the two-argument form the first is the group and the
    // second the value, so (1, 2.3f) is 2.3 thousand, cut to 2,299. A difference below zero
    // becomes 0.
    const std::pair<Number, Groups> cases[] = {
        {N({999}).AddNumber(1), {0, 1}},
        {N({0, 1}).Subtract(1), {999}},
        {N({5}).Subtract(7), {0}},
        {N({5}).Subtract(5), {0}},
        {N({0, 1}).Multiply(0.5f), {500}},
        {N({0, 1}).Divide(3), {333}},
        {N({500, 2}).Multiply(1.5f), {750, 3}},
        {N({999, 999, 999}).Multiply(1.1f), {23, 0, 100, 1}},
        {Number(16'777'217), {216, 777, 16}},
        {Number(123'456'789), {792, 456, 123}},
        {Number(1, 2.3f), {299, 2}},
        {Number(0, 2.9f), {2}},
        {ShortCutNumber{2, 1.5f}.NumberValue(), {0, 500, 1}},
    };
    for (const auto& [number, groups] : cases) EXPECT_EQ(Of(number), groups);
}

TEST(Number, OddInputLeavesItInNormalForm) {
    const float infinity = std::numeric_limits<float>::infinity();
    const Number some = N({500, 2});
    // In normal form each group is at most 999, no empty groups stand on top and zero is a single
    // group: {1500, 0, 0} becomes {500, 1}. Negative results, factors that are not finite and
    // division by zero give 0. The smallest int has no positive counterpart in an int, so it
    // cannot simply be negated and subtracted.
    const std::pair<Number, Groups> cases[] = {
        {Number(-5), {0}},
        {N({}), {0}},
        {N({1500, 0, 0}), {500, 1}},
        {Number(1, 2500), {0, 500, 2}},
        {Number(2, 0.5f), {0, 500}},
        {Number(-1, 5), {0}},
        {some.AddNumber(-600), {900, 1}},
        {some.AddNumber(std::numeric_limits<int>::min()), {0}},
        {some.Multiply(-2), {0}},
        {some.Multiply(infinity), {0}},
        {some.Multiply(std::nanf("")), {0}},
        {some.Divide(0), {0}},
    };
    for (const auto& [number, groups] : cases) EXPECT_EQ(Of(number), groups);

    EXPECT_EQ(N({900}).Multiply(1.05e10f).DisplayNumber(), "9.4T") << "a carry beyond 32 bits";
    // 900 * 2.05e38 is 1.845e41, while a float ends near 3.4e38. AI stands for group 13, 10 to the
    // 39th, which leaves 184.
    EXPECT_EQ(N({900}).Multiply(2.05e38f).DisplayNumber(), "184AI") << "a product beyond a float";
    EXPECT_EQ(N({900}).Divide(7e-38f).DisplayNumber(), "12.8AI");
}

TEST(Number, SumsAndDifferencesAreExactAtAnyLength) {
    // The fixed seed makes a failure repeatable.
    Rng rng(1);
    const auto draw = [&] {
        Groups groups(rng.Range(1, 14));
        // Clamping turns about a quarter of the groups into 0 and another quarter into 999, the
        // values through which a borrow or a carry runs on.
        for (int& group : groups) group = std::clamp(rng.Range(-500, 1500), 0, 999);  // many carries and borrows
        return N(groups);
    };
    for (int i = 0; i < 1000; ++i) {
        const Number a = draw();
        const Number b = draw();
        Number sum = a.AddNumber(b);
        ASSERT_GE(sum, a);
        sum.SubtractSelf(b);
        ASSERT_EQ(Of(sum), Of(a));
        // The same object is both source and target, so groups are read while they are being
        // changed; the result must still be the double.
        sum.AddNumberSelf(sum);
        ASSERT_EQ(Of(sum), Of(a.Multiply(2)));
    }
}

TEST(Number, Displays) {
    Groups huge(23, 0);
    huge.back() = 4;
    // The one decimal is cut, not rounded, and left out when it is zero: 12,050 shows as 12K. It
    // also goes once the leading group reaches 99, so 98,700 keeps it and 99,700 does not.
    const std::pair<Groups, const char*> cases[] = {
        {{0}, "0"},        {{999}, "999"},       {{0, 1}, "1K"},     {{500, 12}, "12.5K"},
        {{50, 12}, "12K"}, {{700, 98}, "98.7K"}, {{700, 99}, "99K"}, {{0, 0, 0, 0, 0, 0, 3}, "3AB"},
        {huge, "4XX"},
    };
    for (const auto& [groups, text] : cases) EXPECT_EQ(N(groups).DisplayNumber(), text);
    EXPECT_EQ(N({5, 0, 12}).FullInforNumber(false), "12M 0K 5 ");
    EXPECT_EQ(N({5, 0, 12}).FullInforNumber(true), "12M 5 ");
    // Only the group below the highest enters the fraction: 12 and 250 give 12.25, and the 5 is
    // dropped.
    EXPECT_EQ(N({5, 250, 12}).MakeShort(), std::pair(2, 12.25f));
}

TEST(Number, PercentagesAndIntegers) {
    EXPECT_EQ(Number().PercentOf(0), 100);
    EXPECT_EQ(Number(250).PercentOf(1000), 25);
    // One trillion out of three: a third, cut to steps of 1/1024, is 341 of them.
    EXPECT_EQ(Number(4, 1).PercentOf(Number(4, 3)), 341 * 100.0f / 1024);
    EXPECT_FALSE(N({999, 999, 999}).IsOverLoad());
    // The flag is set from the fourth group on, at one billion. IntValue still returns
    // 2,000,000,000 exactly and stops at the largest int only above 2,147,483,647.
    EXPECT_TRUE(N({0, 0, 0, 1}).IsOverLoad());
    EXPECT_EQ(Number(3, 2).IntValue(), 2'000'000'000);
    EXPECT_EQ(Number(3, 3).IntValue(), std::numeric_limits<int>::max());
    EXPECT_EQ(Number(20, 1).IntValue(), std::numeric_limits<int>::max());
    EXPECT_EQ((ShortCutNumber{2, 1.5f}.IntValue()), 1'500'000);
}

}  // namespace
}  // namespace wk
