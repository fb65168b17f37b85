/*
 * Plays the slot machine from stake and fee, through the drawn row and its reels, to the claim of
 * the prize. A spin credits the gold at once but leaves the prize pending, and the shown balance
 * lags behind until the claim. The pending prize is shared state: it blocks the next spin, and its
 * win is counted once, whether the reels stop, the prize is claimed or it is dropped first. The
 * fixture therefore clears it before and after each test, and sets the rates, purse and buffs that
 * the expected numbers rest on.
 */
#include "events/slots/spin_slot_machine.hpp"

#include <set>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/slots/claim_slot_prize.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

using Table = SlotMachineTable;

// A player with 5,000 gold and 100 diamonds who has spun before, on tables whose prize rows come to 70 in 100.
class SpinSlotMachineTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        PullSourceManager::commonData.slotMachineRate = {1, 2, 3, 4, 10, 20, 30};
        Purse(CurrencyType::gold) = 5000;
        Purse(CurrencyType::diamond) = 100;
        // With a spin already made, the special first result stays out of the way; a test that
        // wants it sets this to 0.
        Spins() = 3;
        // The buffs are static and outlive a test, so values set by one would change the odds and
        // prizes of the next.
        BuffManager::IncreaseVictorySlotMachineChance.ResetBuff();
        BuffManager::IncreaseVictorySlotMachineReward.ResetBuff();
        // Dropped before the listener is added, because dropping a pending prize counts its win
        // and would put that in the record.
        SlotMachinePrize::Drop();
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override {
        PlayerActions::OnPlayerAction.Remove(listener);
        // After the listener has gone, for the same reason. A prize left pending would make the
        // next spin busy.
        SlotMachinePrize::Drop();
    }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static int Gold() { return Purse(CurrencyType::gold).IntValue(); }
    static int& Spins() { return TechDataManager::Instance->data.numberSpinSlotMachine; }
    static void Wednesday(EventState state) { OnlEventsManager::Instance->slotMachineEvent.eventState = state; }
    // Every spin ends on this result.
    static void Rig(int result) {
        std::vector<float>& rates = PullSourceManager::commonData.slotMachineRate;
        // A winning row gets the whole hundred and is certain. For the losing result all rates
        // stay at zero, so the shortfall is everything; that result has no row of its own, hence
        // the check before indexing.
        rates.assign(Table::kRows, 0);
        if (Table::IsWin(result)) rates[result] = 100;
    }
    static int Lucky() { return MissionDataManager::Instance->recordData.luckyWinTimes; }
    static int CompanionCounter() {
        return BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kWinningSlotMachine);
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(SpinSlotMachineTest, TheFirstSpinPaysStakeAndFeeAndHoldsItsWinUntilTheClaim) {
    Spins() = 0;
    Wednesday(EventState::InEvent);
    const SpinSlotMachine action{.option = 0};
    // Option 0 stakes a fifth of the gold: 5000 / 5 = 1000.
    EXPECT_EQ(Offer(action).stake.IntValue(), 1000);
    EXPECT_EQ(Offer(action).diamonds, 20);

    const SlotMachineSpun spun = Execute(action);
    // A player who has never spun is sure of row 4, which the rates alone would give only 10 times
    // in 100.
    EXPECT_EQ(spun.draw.result, 4);
    EXPECT_EQ(spun.draw.reels, (SlotReels{4, 4, 4}));
    ASSERT_TRUE(spun.prize);
    EXPECT_EQ(spun.prize->gold.IntValue(), 20000);
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 80);
    // 5000 less the stake of 1000, plus the prize of 20000. The shown balance stops at 4000, so
    // the reels do not give the win away.
    EXPECT_EQ(Gold(), 4000 + 20000) << "credited at the spin, so that leaving loses nothing";
    EXPECT_EQ(MoneyEffect::Instance->ShownBalance(CurrencyType::gold).IntValue(), 4000);
    EXPECT_EQ(Spins(), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::spinSlotMachine);
    EXPECT_EQ(told[0].detail, 0);
    EXPECT_EQ(CompanionCounter(), 0) << "a win counts when the reels stop";
    SlotMachinePrize::CountWin();
    // The second call finds the win already counted and adds nothing.
    SlotMachinePrize::CountWin();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].kind, PlayerActionKind::winSlotMachine);
    EXPECT_EQ(told[1].detail, 4);
    EXPECT_EQ(CompanionCounter(), 1);
    EXPECT_EQ(Lucky(), 0);

    // An unclaimed prize keeps the machine busy, and only its own row can claim it.
    EXPECT_EQ(Check(action).kind, Refusal::busy);
    EXPECT_EQ(Check(ClaimSlotPrize{.row = 3}).kind, Refusal::locked);
    const auto claimed = Execute(ClaimSlotPrize{.row = 4});
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->gold.IntValue(), 20000);
    EXPECT_EQ(Gold(), 24000) << "the claim only shows it";
    // The claim frees the machine for the next spin, and the same prize cannot be claimed twice.
    EXPECT_FALSE(Check(action));
    EXPECT_EQ(Check(ClaimSlotPrize{.row = 4}).kind, Refusal::locked);
}

// Wednesday doubles a prize only while it runs: row 0 pays 100,000 on a stake of 1000, also on the
// eve, and 200,000 on the day. The reward buff counts in percent: 21,000 is 20,000 raised by 5,
// and 110,000 is 100,000 raised by 10. Row 7 is the losing result and pays nothing.
TEST_F(SpinSlotMachineTest, PrizesFollowTheStakeTheRewardBuffAndWednesday) {
    const struct {
        int row;
        EventState wednesday;
        float rewardBuff;
        int prize;
    } cases[] = {
        {0, EventState::InEvent, 0, 200'000},     {4, EventState::InEvent, 0, 20'000},
        {5, EventState::InEvent, 0, 5'000},       {6, EventState::InEvent, 0, 2'000},
        {0, EventState::NotYetEvent, 0, 100'000}, {3, EventState::NonActive, 5, 21'000},
        {1, EventState::InEvent, 10, 110'000},    {7, EventState::InEvent, 0, 0},
    };
    const Number stake = StakeOf(0, 5000);
    for (const auto& [row, wednesday, rewardBuff, prize] : cases) {
        Wednesday(wednesday);
        BuffManager::IncreaseVictorySlotMachineReward.SetBuffValue("test", rewardBuff);
        EXPECT_EQ(PrizeOf(row, stake).IntValue(), prize) << "row " << row;
    }
    // Options 1 and 2 stake a half and four fifths of the same 5000.
    EXPECT_EQ(StakeOf(1, 5000).IntValue(), 2500);
    EXPECT_EQ(StakeOf(2, 5000).IntValue(), 4000);
}

TEST_F(SpinSlotMachineTest, TheChanceBuffAddsAHundredthOfItselfAndTheShortfallLoses) {
    BuffManager::IncreaseVictorySlotMachineChance.SetBuffValue("test", 5);
    const std::vector<float> rates = ResultRate();
    ASSERT_EQ(rates.size(), 7u);
    // A buff of 5 adds a flat 0.05 to each rate, however large: 1 becomes 1.05 and 30 becomes
    // 30.05.
    EXPECT_FLOAT_EQ(rates[0], 1.05f);
    EXPECT_FLOAT_EQ(rates[6], 30.05f);

    // Back to the plain rates, which come to 70; the missing 30 in 100 are the losing draws.
    BuffManager::IncreaseVictorySlotMachineChance.SetBuffValue("test", 0);
    std::array<int, Table::kNoWin + 1> results{};
    constexpr int kDraws = 4000;
    for (int draw = 0; draw < kDraws; ++draw) ++results[RandomResult(false).result];
    // Out of 4000 draws 1200 should lose. The standard deviation is about 29, so the 120 allowed
    // either way is some four of them and chance rarely breaks the test. Row 0, at 1 in 100,
    // should come up about 40 times.
    EXPECT_NEAR(results[Table::kNoWin], kDraws * 0.3, kDraws * 0.03);
    EXPECT_NEAR(results[6], kDraws * 0.3, kDraws * 0.03);
    EXPECT_GT(results[0], 0);
}

TEST_F(SpinSlotMachineTest, ReelsShowTheirResultAndNoOther) {
    const auto count = [](const SlotReels& reels, int symbol) { return std::ranges::count(reels, symbol); };
    // The reels are drawn at random, so each rule is tried many times over.
    for (int draw = 0; draw < 300; ++draw) {
        for (int result = 0; result < Table::kPair; ++result)
            EXPECT_EQ(ReelsFor(result), (SlotReels{result, result, result}));

        const SlotReels pair = ReelsFor(Table::kPair);
        EXPECT_EQ(std::set<int>(pair.begin(), pair.end()).size(), 2u);
        // The first two reels of a pair thus always differ, as in A B A or B A A. Two equal reels
        // at the start can only become three of a kind.
        EXPECT_TRUE(pair[2] == pair[0] || pair[2] == pair[1]) << "the odd symbol is never on the third reel";

        const SlotReels oneLucky = ReelsFor(Table::kOneLucky);
        EXPECT_EQ(count(oneLucky, Table::kLuckySymbol), 1);
        EXPECT_EQ(std::set<int>(oneLucky.begin(), oneLucky.end()).size(), 3u);

        // Three different symbols as with one lucky symbol, so the absence of that symbol is all
        // that marks a loss.
        const SlotReels lost = ReelsFor(Table::kNoWin);
        EXPECT_EQ(count(lost, Table::kLuckySymbol), 0);
        EXPECT_EQ(std::set<int>(lost.begin(), lost.end()).size(), 3u);

        const int passing = RandomPassingSymbol();
        EXPECT_TRUE(passing >= 0 && passing < Table::kSymbols);
    }
}

TEST_F(SpinSlotMachineTest, EveryWinCountsOnceAndOnlyTheTwoBestRowsMakeALuckyPerson) {
    // Eight spins at 20 diamonds cost 160, more than the fixture's 100.
    Purse(CurrencyType::diamond) = 1000;
    // Runs through the seven winning rows and then the losing result, with the outcome fixed each
    // time.
    for (int result = 0; result <= Table::kNoWin; ++result) {
        Rig(result);
        const int lucky = Lucky();
        const int counter = CompanionCounter();
        const SlotMachineSpun spun = Execute(SpinSlotMachine{.option = 1});
        EXPECT_EQ(spun.draw.result, result);
        EXPECT_EQ(spun.prize.has_value(), Table::IsWin(result));
        // The reels stop on the first results and their wins are claimed after; the others are claimed, or the
        // city left, before the reels stop: they count all the same, once.
        if (result < 3) SlotMachinePrize::CountWin();
        if (result == Table::kOneLucky)
            SlotMachinePrize::Drop();
        else if (spun.prize)
            EXPECT_TRUE(Execute(ClaimSlotPrize{.row = result}));
        // Called after every course of events: a win that was already counted must not count
        // again, and a loss has nothing to count.
        SlotMachinePrize::CountWin();
        // Rows 0 and 1 alone raise the lucky count, while the companion counter rises with every
        // win.
        EXPECT_EQ(Lucky() - lucky, result <= 1 ? 1 : 0) << "result " << result;
        EXPECT_EQ(CompanionCounter() - counter, Table::IsWin(result) ? 1 : 0) << "result " << result;
    }
    const auto wins = std::ranges::count(told, PlayerActionKind::winSlotMachine, &PlayerAction::kind);
    EXPECT_EQ(wins, Table::kRows);
    // The losing spin counts as a spin too: the 3 from the fixture and 8 here.
    EXPECT_EQ(Spins(), 3 + 8);
}

TEST_F(SpinSlotMachineTest, RefusesAShortageAndChangesNothing) {
    // One diamond short of the fee, with plenty of gold for the stake.
    Purse(CurrencyType::diamond) = 19;
    const SpinSlotMachine action{.option = 2};
    const Refusal refusal = Check(action);
    EXPECT_EQ(refusal.kind, Refusal::shortage);
    EXPECT_EQ(refusal.missing, (Currency{CurrencyType::diamond, 20}));
    // Execute makes the same check itself: no prize, nothing paid, no spin counted and no action
    // told.
    EXPECT_FALSE(Execute(action).prize);
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 19);
    EXPECT_EQ(Spins(), 3);
    EXPECT_TRUE(told.empty());

    // With no gold every stake is nothing, and only the fee is paid.
    Purse(CurrencyType::gold) = 0;
    Purse(CurrencyType::diamond) = 20;
    // A certain win shows that a prize of zero gold is still a prize, not a loss.
    Rig(2);
    const SlotMachineSpun spun = Execute(action);
    ASSERT_TRUE(spun.prize);
    EXPECT_EQ(spun.prize->gold.IntValue(), 0);
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 0);
}

}  // namespace
}  // namespace wk
