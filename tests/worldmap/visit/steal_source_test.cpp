/*
 * Tests the rules of raiding another city: drawing loot, spending a turn, claiming the loot and
 * buying new turns. Check reports why an action is refused, and Execute on a refused action leaves
 * the state as it was. DrawSteal adds to a StealLoot that belongs to the caller, and the player's
 * balances change when ClaimStealLoot is executed. The fixture records the kind of each announced
 * player action, so a test can also tell that nothing was announced.
 */
#include "worldmap/visit/steal_source.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class StealSourceTest : public GameTest {
protected:
    // Gold is worth what the mine makes, so the player has a factory.
    void SetUp() override {
        Boot();
        GoldFactoryDataManager::Instance->AddAndRunFactory();
        listener = PlayerActions::OnPlayerAction.AddUnowned(
            [this](const PlayerAction& action) { told.push_back(action.kind); });
    }
    // The listener's lambda holds `this`, so it has to go before the fixture does.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static CooldownTurn& Turns() { return BattleDataManager::Instance->stealDataControl; }
    // A reference into the stored balances, so a test can set an amount directly without an action
    // being announced.
    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static int Hearts() {
        return BeautyDataManager::Instance->data.GetItemAmount(CardBeautyGiftType::redHeart).IntValue();
    }

    ListenerId listener{};
    std::vector<PlayerActionKind> told;
};

TEST(StealEntryTest, EachDrawFallsInItsEntrysShare) {
    // The draws are the first and last of each share. Out of 100, the entries get 70, 18, 2, 5 and
    // 5.
    const std::pair<int, int> cases[] = {{0, 0},  {69, 0}, {70, 1}, {87, 1}, {88, 2},
                                         {89, 2}, {90, 3}, {94, 3}, {95, 4}, {99, 4}};
    for (const auto& [draw, entry] : cases) EXPECT_EQ(StealEntry(draw), entry) << draw;
}

TEST_F(StealSourceTest, ATurnIsSpentAndCountedAndWithNoneLeftNothingChanges) {
    Turns().SetCurrentTurn(BattleDataManager::maxSteal);
    Execute(SpendStealTurn{});
    EXPECT_EQ(Turns().CurrentTurn(), 9);
    // The saved count has to follow the live one, or a spent turn would be back after loading.
    EXPECT_EQ(BattleDataManager::Instance->data.currentSteal, 9);
    EXPECT_TRUE(Turns().IsRunning()) << "the turn comes back in time";
    EXPECT_EQ(told, std::vector{PlayerActionKind::stealSource});

    Turns().SetCurrentTurn(0);
    EXPECT_EQ(Check(SpendStealTurn{}).kind, Refusal::locked);
    Execute(SpendStealTurn{});
    EXPECT_EQ(Turns().CurrentTurn(), 0);
    // Still the one entry from the first Execute: a refused spend is not announced.
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(StealSourceTest, TheTapsGrantNothingUntilTheLootIsClaimedAndThenAddToWhatWasThere) {
    Purse(CurrencyType::gold) = 100;
    Purse(CurrencyType::diamond) = 7;
    Purse(CurrencyType::potion) = 0;
    BeautyDataManager::Instance->AddBeautyGift(CardBeautyGiftType::redHeart, 4);
    StealLoot loot;
    int hearts = 0;
    for (int tap = 0; tap < 200; ++tap) {
        // `draw` is this tap's share alone, while `loot` keeps the running total. Summing the
        // hearts separately shows that the two agree.
        const StealDraw draw = DrawSteal(loot);
        if (draw.kind == StealLootKind::redHeart) hearts += draw.amount.IntValue();
    }
    EXPECT_GT(loot.gold, Number(0));
    EXPECT_GT(loot.redHeart, 0) << "one tap in twenty draws a heart";
    EXPECT_EQ(loot.redHeart, hearts);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 100);
    EXPECT_EQ(Hearts(), 4);
    EXPECT_TRUE(told.empty());

    Execute(ClaimStealLoot{loot});
    // Gold is a Number and is added as one; the other kinds of loot are plain integers.
    EXPECT_EQ(Purse(CurrencyType::gold), Number(100).AddNumber(loot.gold));
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 7 + loot.diamond);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), loot.potion);
    EXPECT_EQ(Hearts(), 4 + loot.redHeart);
    EXPECT_EQ(told, std::vector{PlayerActionKind::claimStealLoot});

    // A robbery of gold alone grants nothing else.
    Execute(ClaimStealLoot{{.gold = 5}});
    EXPECT_EQ(Hearts(), 4 + loot.redHeart);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), loot.potion);
}

TEST_F(StealSourceTest, ANewSetOfTurnsCostsTenDiamonds) {
    Turns().SetCurrentTurn(0);
    Purse(CurrencyType::diamond) = 9;
    const Refusal shortage = Check(BuyStealTurns{});
    EXPECT_EQ(shortage.kind, Refusal::shortage);
    // `missing` is the whole price of 10, not the single diamond that the player lacks.
    EXPECT_EQ(shortage.missing, (Currency{CurrencyType::diamond, 10}));
    Execute(BuyStealTurns{});
    EXPECT_EQ(Turns().CurrentTurn(), 0);

    Purse(CurrencyType::diamond) = 15;
    Execute(BuyStealTurns{});
    EXPECT_EQ(Turns().CurrentTurn(), BattleDataManager::maxSteal);
    // With the turns full there is nothing to wait for, so the cooldown has stopped.
    EXPECT_FALSE(Turns().IsRunning());
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 5);
    EXPECT_EQ(told, std::vector{PlayerActionKind::buyStealTurns});
    // The 5 diamonds left would not pay for another set either, but full turns are reported ahead
    // of the shortage.
    EXPECT_EQ(Check(BuyStealTurns{}).kind, Refusal::maxed);
}

}  // namespace
}  // namespace wk
