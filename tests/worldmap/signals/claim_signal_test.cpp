/*
 * Checks the two actions of the signal radar: claiming a won signal and buying turns back. Check
 * gives the reason for a refusal, Execute carries the action out, and told holds the actions that
 * were reported. Refused actions are executed as well, to show that balances, turns and reports
 * stay as they were.
 */
#include "worldmap/signals/claim_signal.hpp"

#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

using testing::FieldsAre;

// A new player's radar: six signals and every turn, with 15 diamonds.
class ClaimSignalTest : public GameTest {
protected:
    // Entry 1 is the 15 diamonds and entry 2 the 1000 potions, the balances the sums below start
    // from.
    void SetUp() override { Boot(R"({"userAssetData": {"listCurrency": [0, 15, 1000, 0]}})"); }

    static BattleDataManager& Army() { return *BattleDataManager::Instance; }
    static int Potions() {
        return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::potion)].IntValue();
    }
    // A Signal points to the entry on the board, so these edits change the board itself even
    // through a const handle, and the handle can later be looked for in signalDatas.
    static BattleDataManager::Signal Won(int diffLevel) {
        const BattleDataManager::Signal signal = Army().data.signalDatas[3];
        signal->diffLevel = diffLevel;
        signal->isDone = true;
        return signal;
    }

    test::Told told;
};

TEST_F(ClaimSignalTest, AClaimPaysTheBonusTheBoardShowsAndSpendsATurnForAnother) {
    const auto signal = Won(1);
    Execute(ClaimSignal{signal});
    RunSeconds(3);
    // Package 23's 500 potions and 20 diamonds: the bonus of an SR raises the potions and leaves the diamonds.
    EXPECT_EQ(Potions(), 1000 + 600);
    EXPECT_EQ(test::Diamonds(), 15 + 20);
    EXPECT_EQ(std::ranges::count(Army().data.signalDatas, signal), 0);
    // The list still holds six because a new signal takes the place of the claimed one, and the
    // turns go from 50 to 49.
    EXPECT_THAT(std::tuple(Army().data.signalDatas.size(), Army().data.currentSignalTurn), FieldsAre(6u, 49));
    ASSERT_EQ(told.actions.size(), 1u);
    EXPECT_THAT(told.actions[0], FieldsAre(PlayerActionKind::claimSignal, Index(SignalType::Rescue), 1, testing::_));

    // The same signal again, and one whose task is still to win, change nothing.
    EXPECT_EQ(Check(ClaimSignal{signal}).kind, Refusal::maxed);
    EXPECT_EQ(Check(ClaimSignal{Army().data.signalDatas[0]}).kind, Refusal::locked);
    Execute(ClaimSignal{signal});
    Execute(ClaimSignal{Army().data.signalDatas[0]});
    RunSeconds(3);
    EXPECT_EQ(Potions(), 1600);
    EXPECT_EQ(told.actions.size(), 1u);
}

TEST_F(ClaimSignalTest, EachRarityRaisesOnlyWhatItsBonusRaises) {
    // The 500 potions grow by 10, 20 and 30 percent, to 550, 600 and 650.
    const struct {
        int rarity, potions;
    } cases[] = {{0, 550}, {1, 600}, {2, 650}};
    for (const auto& c : cases) {
        int potions = 0, diamonds = 0;
        for (const CardPtr& card : BattleDataManager::SignalRewardCards(c.rarity)) {
            // Cards that are not currency give null here and are passed over.
            const auto* currency = dynamic_cast<const CurrencyCard*>(card.get());
            if (currency && currency->currencyType == CurrencyType::potion) potions = ToInt(card->coefficientValue);
            if (currency && currency->currencyType == CurrencyType::diamond) diamonds = ToInt(card->coefficientValue);
        }
        EXPECT_EQ(potions, c.potions) << c.rarity;
        EXPECT_EQ(diamonds, 20) << c.rarity;
    }
}

TEST_F(ClaimSignalTest, TurnsAreBoughtBackWhole) {
    EXPECT_EQ(Check(BuySignalTurns{}).kind, Refusal::maxed);
    // Nothing is sold while the turns are full, so all 50 are taken away first.
    for (int claim = 0; claim < 50; ++claim) Army().signalRadarDataControl.RemoveTurn();
    EXPECT_EQ(Offer(BuySignalTurns{}), (Currency{CurrencyType::diamond, 10}));
    Execute(BuySignalTurns{});
    EXPECT_THAT(std::tuple(test::Diamonds(), Army().data.currentSignalTurn), FieldsAre(5, 50));

    for (int claim = 0; claim < 50; ++claim) Army().signalRadarDataControl.RemoveTurn();
    // Five diamonds are left against a price of 10. The purchase must leave 5 diamonds and 0
    // turns, and the single report below is still that of the first purchase.
    const Refusal refusal = Check(BuySignalTurns{});
    EXPECT_EQ(refusal.kind, Refusal::shortage);
    Execute(BuySignalTurns{});
    EXPECT_THAT(std::tuple(test::Diamonds(), Army().data.currentSignalTurn), FieldsAre(5, 0));
    ASSERT_EQ(told.actions.size(), 1u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::buySignalTurns);
}

}  // namespace
}  // namespace wk
