/*
 * Checks how a buff combines the values of its sources: Buff adds them up, XBuff multiplies them,
 * and both round and limit the total.
 */
#include <gtest/gtest.h>

#include "city/buffs/buff_manager.hpp"

namespace wk {
namespace {

// The key grows with each value (s, ss, sss), because a repeated key would overwrite the value
// before it.
float TotalOf(Buff&& buff, std::initializer_list<float> values) {
    std::string source;
    for (const float value : values) buff.SetBuffValue(source += 's', value);
    return buff.GetBuffTotal();
}

// 0.666 rounds to 0.67, while the exact half 0.125 goes to the even 0.12. 8 + 5 is cut to 10.
// Without a ceiling the lower limit is gone too, so -20 stays.
TEST(Buff, TotalsAreRoundedAndKeptBetweenNeutralAndCeiling) {
    EXPECT_EQ(TotalOf(Buff(0, 10, "%"), {}), 0);
    EXPECT_EQ(TotalOf(Buff(0, 10, "%"), {0.333f, 0.333f}), 0.67f);
    EXPECT_EQ(TotalOf(Buff(0, 10, "%"), {0.125f}), 0.12f);
    EXPECT_EQ(TotalOf(Buff(0, 10, "%"), {8, 5}), 10);
    EXPECT_EQ(TotalOf(Buff(0, 10, "%"), {-20}), 0);
    EXPECT_EQ(TotalOf(Buff(0, Buff::kNoCeiling, "%"), {-20}), -20);
    EXPECT_EQ(TotalOf(XBuff(0, 999, "x"), {}), 1);
    EXPECT_EQ(TotalOf(XBuff(0, 999, "x"), {2, 3}), 6);
    EXPECT_EQ(TotalOf(XBuff(0, 999, "x"), {0.5f}), 1);
}

TEST(Buff, ASourceOverwritesItselfAndAnAbsentOneIsNeutral) {
    XBuff buff(0, 999, "x");
    buff.SetBuffValue("card", 2);
    buff.SetBuffValue("card", 3);
    buff.SetBuffValue("vip", 5);
    EXPECT_EQ(buff.GetBuffTotal(std::vector<std::string>{"card", "absent"}), 3);
    // 1 is neutral in a product, so the card no longer counts as a buff, while vip still does.
    buff.SetBuffValue("card", 1);
    EXPECT_FALSE(buff.CheckHasBuff("card"));
    EXPECT_TRUE(buff.CheckHasBuff());
}

TEST(Buff, EveryIdOfTheTablesFindsItsBuff) {
    for (int id = -1; id <= 22; ++id) EXPECT_EQ(BuffManager::GetBuff(id) != nullptr, id >= 0 && id < 22) << id;
}

}  // namespace
}  // namespace wk
