/*
 * Checks how cards behave at the limits of a whole number, and what a lookup gives for a package
 * index outside the table.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/app/debug_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kMost = std::numeric_limits<int>::max();

// 3e9 lies above the largest int, 2147483647, so the amount stops there instead of wrapping, also
// when the largest int is passed in. A negative coefficient counts as 0. Raising the experience
// card adds the capped amount, not another 3e9.
TEST(CardModel, AmountsTooLargeForAWholeNumberStopAtTheLargest) {
    const CurrencyCard diamonds(LevelCard::COMMON, 3e9f, CurrencyType::diamond);
    EXPECT_EQ(diamonds.Amount(), Number(kMost));
    EXPECT_EQ(diamonds.Amount(kMost), Number(kMost));
    EXPECT_EQ(CurrencyCard(LevelCard::COMMON, -5, CurrencyType::energy).Amount(), Number(0));

    NormalCard exp(LevelCard::COMMON, 3e9f, CardNormalType::exp);
    exp.InCreaseCardValue(1);
    EXPECT_FLOAT_EQ(exp.coefficientValue, 3e9f + static_cast<float>(kMost));
}

TEST(CardModel, APackageThatTheTablesLackGivesNoCardsAndSaysSo) {
    auto& packages = PullSourceManager::commonData.listPackageReward;
    // Leaves index 0 alone valid, so 1 and -1 both miss. The joined call skips its bad index and
    // still counts package 0 twice, hence two cards.
    packages = {{.listCurrencyCards = {{{LevelCard::RARE, 20}, CurrencyType::diamond}}}};
    DebugManager::isDebug = true;
    testing::internal::CaptureStderr();
    const CardList missing = CardPackage::GetTotalCardsInPackage(1);
    const CardList joined = CardPackage::GetTotalCardsInPackages(std::array{0, -1, 0});
    const std::string log = testing::internal::GetCapturedStderr();
    DebugManager::isDebug = false;

    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(joined, SizeIs(2));
    EXPECT_THAT(log, HasSubstr("no card package 1"));
    EXPECT_THAT(log, HasSubstr("no card package -1"));
}

}  // namespace
}  // namespace wk
