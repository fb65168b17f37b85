/*
 * Checks how reward cards are shown, multiplied and granted to the player. RewardsView fills its
 * slots from cards or plain amounts, MultipleRewardValue changes the displayed numbers and
 * ClaimAllReward pays out, and the two do not treat every kind alike. The tests at the end work on
 * cards and packages without launching the game.
 */
#include "city/assets/user_asset_manager.hpp"
#include "engine/core/stage.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr LevelCard kCommon = LevelCard::COMMON;

CardPtr Money(float amount, CurrencyType type) { return std::make_shared<CurrencyCard>(kCommon, amount, type); }
CardPtr Points(float amount, CardNormalType type) { return std::make_shared<NormalCard>(kCommon, amount, type); }

class RewardsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
        Node& canvas = kit::ScreenCanvas(Stage::Scene(), "canvas", Layer::SceneInterface);
        view = canvas.AddChild("view", at::Centre(0, 0, 1000, 400)).Add<RewardsView>();
    }

    // Reads the slots as a player sees them: hidden slots are left out, and a slot whose amount is
    // switched off counts as "box".
    std::vector<std::string> Shown() const {
        std::vector<std::string> amounts;
        for (const RewardObj* slot : view->node().GetAllInChildren<RewardObj>())
            if (slot->node().IsActiveInHierarchy())
                amounts.emplace_back(slot->valueText->IsActive() ? slot->valueText->GetText() : "box");
        return amounts;
    }
    static const UserAssetData& Player() { return UserAssetManager::Instance->data; }
    static int Balance(CurrencyType type) { return UserAssetManager::Instance->Balance(type).IntValue(); }

    Ref<RewardsView> view;
};

TEST_F(RewardsTest, MoneyTruncatesTheProductAndPointsTheCoefficient) {
    Money(2.5f, CurrencyType::diamond)->AchiveCard(2, {});
    Points(2.5f, CardNormalType::exp)->AchiveCard(2, {});
    // Money multiplies first, 2.5 * 2 = 5. Points drop the fraction first, 2 * 2 = 4.
    EXPECT_EQ(Balance(CurrencyType::diamond), 5);
    EXPECT_EQ(Player().currentExp, Number(4));

    Points(3e9f, CardNormalType::vipPoint)->AchiveCard(2, {});  // would wrap to a negative amount
    EXPECT_EQ(Player().vip, UserAssetManager::vipMax);
}

TEST_F(RewardsTest, CardsAreShownAndGrantedTimesOverByDifferentRules) {
    view->SetupRewards(
        {Money(10, CurrencyType::potion), Points(3, CardNormalType::freeSpinTurn), nullptr,
         Money(10, CurrencyType::diamond), Points(50, CardNormalType::exp), Points(5, CardNormalType::vipPoint)},
        false, true);
    view->MultipleRewardValue(2);
    view->MultipleRewardValue(3);
    // The second multiplier replaces the first: potions show 10 * 3 = 30, not 60. Diamonds and
    // experience keep their plain amounts on screen. The null card gets no slot, and the free
    // spins come last as a box without a number.
    EXPECT_THAT(Shown(), ElementsAre("30", "10", "50", "15", "box"));

    view->ClaimAllReward(3);
    EXPECT_EQ(Balance(CurrencyType::potion), 130);
    // Paying out follows other rules than the display. Diamonds are granted three times over
    // although 10 was shown, while the VIP points are granted once although 15 was shown.
    EXPECT_EQ(Balance(CurrencyType::diamond), 30);
    EXPECT_EQ(Player().currentExp, Number(50));
    EXPECT_EQ(Player().currentVipPoint, 5);
    EXPECT_TRUE(GetCardPanel::Instance->IsShowing());
}

TEST_F(RewardsTest, PlainAmountsSkipZeroPopUpInTurnAndAreNeverLeftHidden) {
    const Currency amounts[] = {{CurrencyType::gold, 100}, {CurrencyType::potion, 0}, {CurrencyType::diamond, 10}};
    view->SetupRewards(amounts, true, true);
    // The slots pop up one after another, so just the first is visible yet. Switching the view off
    // and on interrupts that, and afterwards both slots must be visible.
    EXPECT_THAT(Shown(), ElementsAre("100"));
    view->SetActive(false);
    view->SetActive(true);
    view->MultipleRewardValue(3);
    EXPECT_THAT(Shown(), ElementsAre("300", "10"));
    view->ClaimAllReward(3);
    EXPECT_EQ(Balance(CurrencyType::gold), 10300);
    EXPECT_EQ(Balance(CurrencyType::diamond), 30);
}

// Half as much again would make 3 into 4.5, but 4 is expected. Free spins and tech cards stay at
// 3.
TEST(Cards, OnlyAmountsGrowAndByWholeSteps) {
    const std::pair<CardPtr, float> cases[] = {{Money(3, CurrencyType::gold), 4},
                                               {Points(3, CardNormalType::exp), 4},
                                               {Points(3, CardNormalType::freeSpinTurn), 3},
                                               {std::make_shared<TechCard>(kCommon, 3, 60, CardTechType{}), 3}};
    for (const auto& [card, expected] : cases) {
        card->InCreaseCardValue(0.5f);
        EXPECT_EQ(card->coefficientValue, expected);
    }
}

TEST(Cards, PackagesGoByPositionAndHandOutCopies) {
    auto& packages = PullSourceManager::commonData.listPackageReward;
    // The ids differ from the positions on purpose, so a lookup by id would give another result.
    packages = {{.id = 7, .listCurrencyCards = {{{kCommon, 2}}}, .listHeavyTankCard = {{kCommon, 1}}},
                {.id = 0, .listTechCards = {{{kCommon, 3}}}}};
    CardPackage::GetTotalCardsInPackage(0).front()->InCreaseCardValue(1);

    std::vector<float> values;
    for (const CardPtr& card : CardPackage::GetTotalCardsInPackages(std::array{1, 0, 7, 1}))
        values.push_back(card->coefficientValue);
    // Position 1 gives 3, position 0 gives 2 and 1, position 7 does not exist and adds nothing,
    // and position 1 gives 3 again. The 2 also proves that raising the card above changed a copy
    // and not the table.
    EXPECT_THAT(values, ElementsAre(3, 2, 1, 3));
    EXPECT_THAT(CardPackage::GetTotalCardsInPackage(-1), IsEmpty());
}

}  // namespace
}  // namespace wk
