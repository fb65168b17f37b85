/*
 * Tests the player actions around a hunt: paying to enter, the cards a match yields and claiming a
 * win. Check tells whether an action would be refused, Execute attempts it, and the fixture
 * records what is announced, so a refused action must leave both the purse and the record
 * unchanged. The tests write straight into the shared purse, reward table and buffs.
 */
#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "engine/core/stage.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/hunt/flow/claim_hunt_reward.hpp"
#include "worldmap/hunt/flow/enter_hunt.hpp"
#include "worldmap/hunt/flow/zombie_hunt_quick_match_control.hpp"

namespace wk {
namespace {

// A reference into the purse, so tests can set the energy through it as well as read it.
Number& Energy() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::energy)]; }

class HuntActions : public GameTest {
protected:
    void SetUp() override {
        // Chosen before Launch, which brings the session up with these options.
        options.galleryPage = "purse";
        Launch();
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    // The listener writes into this fixture's vector, so it must not outlive it.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(HuntActions, EnteringTakesTenEnergyAndNotesTheCamp) {
    // Exactly the price: 10 is enough and leaves 0.
    Energy() = 10;
    BattleDataManager::currentSelectingHuntZombieOrder = 0;
    // A Check that converts to false means there is no refusal.
    ASSERT_FALSE(Check(EnterHunt{7}));
    Execute(EnterHunt{7});
    EXPECT_EQ(Energy().IntValue(), 0);
    EXPECT_EQ(BattleDataManager::currentSelectingHuntZombieOrder, 7);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::enterHunt);
    EXPECT_EQ(told[0].detail, 7);
    EXPECT_EQ(told[0].amount, 10);

    // One short of the price: energy stays at 9, the camp stays 7 rather than 3, and no second
    // action is announced.
    Energy() = 9;
    EXPECT_EQ(Check(EnterHunt{3}).kind, Refusal::shortage);
    Execute(EnterHunt{3});
    EXPECT_EQ(Energy().IntValue(), 9);
    EXPECT_EQ(BattleDataManager::currentSelectingHuntZombieOrder, 7);
    EXPECT_EQ(told.size(), 1u);
}

// Packages of one card each, so that the order and the raise read off directly.
TEST_F(HuntActions, AMatchPaysTwoRaisedCardsAndAQuickOneAHeartPerHeadShot) {
    auto& packages = PullSourceManager::commonData.listPackageReward;
    const auto gold = [](float amount) {
        return CardPackage{.listCurrencyCards = {{{.coefficientValue = amount}, CurrencyType::gold}}};
    };
    packages[ZombieHuntQuickMatchControl::kQuickPackage] = gold(400);
    packages[ZombieHuntQuickMatchControl::kPracticePackage] = gold(200);
    packages[ZombieHuntQuickMatchControl::kCommonPackage] = {
        .listCurrencyCards = {{{.coefficientValue = 30}, CurrencyType::potion},
                              {{.coefficientValue = 9}, CurrencyType::diamond}}};
    // A raise of 25 percent: 400 becomes 500, 200 becomes 250, and 30 becomes 37.5, paid as 37. Of
    // the common package just the first card is paid; the diamonds would have shown as 11. Hearts
    // are not raised, so 7 head shots give 7.
    BuffManager::IncreaseVictoryPvPReward.SetBuffValue("test", 25);

    const struct {
        GameMode mode;
        int headshots;
        // No head shots still yield a heart card, with value 0, while the betting arena yields no
        // cards here.
        std::vector<float> values;  // the last one, in a quick match, the hearts
    } cases[] = {{GameMode::QuickMatch, 7, {500, 37, 7}},
                 {GameMode::QuickMatch, 0, {500, 37, 0}},
                 {GameMode::PracticeMatch, 7, {250, 37}},
                 {GameMode::BettingArena, 7, {}}};
    for (const auto& [mode, headshots, values] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        const CardList cards = ZombieHuntQuickMatchControl::MatchRewards(mode, headshots);
        // Has to stop the case on a mismatch, as the loop indexes both lists by the same position.
        ASSERT_EQ(cards.size(), values.size());
        for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->coefficientValue, values[i]) << i;
        if (mode == GameMode::QuickMatch) EXPECT_EQ(cards.back()->Kind(), CardKind::beautyGift);
    }
    // The buff is shared state, so it is cleared before the table is read back. The card still
    // says 400, which shows that the raise is not written into the package and cannot build up
    // from match to match.
    BuffManager::IncreaseVictoryPvPReward.SetBuffValue("test", 0);
    EXPECT_EQ(CardPackage::GetTotalCardsInPackage(ZombieHuntQuickMatchControl::kQuickPackage)[0]->coefficientValue,
              400);
}

TEST_F(HuntActions, AWinIsGrantedOnceHoweverOftenItIsClaimed) {
    RewardsView& view = Stage::Scene().AddChild("view").Add<RewardsView>();
    view.SetupRewards(std::vector<Currency>{{CurrencyType::gold, Number(70)}}, false, true);
    // A copy, not a reference, so it keeps the amount from before the claim.
    const Number gold = UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::gold)];
    // Until a win is offered, a claim is refused as busy.
    EXPECT_EQ(Check(ClaimHuntReward{&view}).kind, Refusal::busy);

    OfferHuntReward(true);
    // The first claim uses up the offer, so the second pays nothing: gold rises by 70, not 140,
    // and one action is announced.
    for (int press = 0; press < 2; ++press) Execute(ClaimHuntReward{&view});
    EXPECT_EQ(UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::gold)].IntValue(),
              gold.IntValue() + 70);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::claimHuntReward);
    EXPECT_FALSE(IsHuntRewardOffered());
}

}  // namespace
}  // namespace wk
