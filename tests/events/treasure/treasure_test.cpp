/*
 * Checks the lucky treasure from the draw to the payout: rarity and kind are drawn first, then a
 * table row supplies the numbers. A free or diamond spin pays its price and leaves one prize per
 * spinner waiting, and no such spin is allowed until one prize is claimed, which discards the
 * others. A quick spin takes several turns at once, grants its cards directly and leaves waiting
 * prizes alone. Waiting prizes live in the saved tech data, so the last tests relaunch the game
 * and feed it damaged records. Most tests also compare the announced player actions with what
 * changed.
 */
#include <cmath>
#include <optional>
#include <tuple>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/data/tech_card.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/serial/json_fields.hpp"
#include "events/treasure/claim_treasure_prize.hpp"
#include "events/treasure/quick_spin_treasure.hpp"
#include "events/treasure/spin_free_treasure.hpp"
#include "events/treasure/spin_treasure_by_diamond.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/data/currency_card.hpp"

namespace wk {
namespace {

using Table = LuckyTreasureTable;

// A player with 30 free turns and 100 diamonds, on card tables whose every range holds one value: 10 for a tech card
// of kind k plus k, 1,000 seconds plus a hundred for each rarity, and 7 for a currency card plus its rarity.
class LuckyTreasureTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        auto& tables = PullSourceManager::commonData;
        tables.freeResearchTechRate = {70, 25, 5};
        tables.noFreeResearchTechRate = {50, 35, 15};
        tables.techCardStats.resize(kEnumCount<CardTechType>);
        // Each row lists the value ranges for common, rare and very rare, then the time ranges in
        // the same order. The upper bound is excluded, so {12, 13} can only give 12.
        for (int kind = 0; kind < kEnumCount<CardTechType>; ++kind)
            tables.techCardStats[kind] = {{10 + kind, 11 + kind}, {10 + kind, 11 + kind}, {10 + kind, 11 + kind},
                                          {1000, 1001},           {1100, 1101},           {1200, 1201}};
        tables.currencyCardStats.assign(kEnumCount<CurrencyType>, {{7, 8}, {8, 9}, {9, 10}});
        // The buff is shared static state, so a value set by one test would shift the rarity rates
        // of the next.
        BuffManager::IncreaseSpinSSRTechCard.ResetBuff();
        TechDataManager::Instance->data.freeTurnsToSpin = 30;
        Diamonds() = 100;
        // Prizes left waiting would make the first spin of a test busy.
        TreasurePrizes::Drop();
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override {
        PlayerActions::OnPlayerAction.Remove(listener);
        TreasurePrizes::Drop();
    }

    // What a player would tell one prize from another by.
    static std::tuple<CardKind, int, LevelCard, float, int> Looks(const CardPtr& card) {
        const auto* tech = dynamic_cast<const TechCard*>(card.get());
        return {card->Kind(), ItemCardBase::GetIndexTypeOfCard(card.get()), card->level, card->coefficientValue,
                tech ? tech->time : 0};
    }
    static std::vector<std::tuple<CardKind, int, LevelCard, float, int>> WaitingLooks() {
        std::vector<std::tuple<CardKind, int, LevelCard, float, int>> looks;
        for (const CardPtr& card : TreasurePrizes::Waiting()) looks.push_back(Looks(card));
        return looks;
    }

    // Returns a reference into the saved balances, so a test can assign an amount directly without
    // going through a purchase or a grant.
    static Number& Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)]; }
    static int Turns() { return TechDataManager::Instance->data.freeTurnsToSpin; }
    static int SpinCounter() {
        return BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kTechSpined);
    }
    int Told(PlayerActionKind kind) const {
        return static_cast<int>(std::ranges::count(told, kind, &PlayerAction::kind));
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(LuckyTreasureTest, TheSpinBuffMovesItsPointsFromCommonToVeryRare) {
    EXPECT_EQ(PercentTypeSpinFree(), (RarityRate{70, 25, 5}));
    BuffManager::IncreaseSpinSSRTechCard.SetBuffValue("test", 5);
    // Five points move from the first rate to the last: 70 becomes 65 and 5 becomes 10. The rare
    // rate keeps its 25 and the sum stays 100.
    EXPECT_EQ(PercentTypeSpinFree(), (RarityRate{65, 25, 10}));
    EXPECT_EQ(PercentTypeSpinDiamond(), (RarityRate{45, 35, 20}));
}

TEST_F(LuckyTreasureTest, DrawsFollowTheRarityAndFallBackOnTheLastOne) {
    struct Case {
        RarityRate rates;
        LevelCard expected;
        int least;  // of 200 draws
    };
    // The roll is compared with running sums of the rates. With {10, 10, 10} they are 10, 20 and
    // 30, so a roll from 20 up, about 80 percent, ends as very rare. That is some 160 of 200
    // draws, and 120 leaves wide room for chance.
    const std::vector<Case> cases = {
        {{100, 0, 0}, LevelCard::COMMON, 200},
        {{0, 0, 100}, LevelCard::VERYRARE, 200},
        {{0, 0, 0}, LevelCard::VERYRARE, 200},  // past the last running sum
        {{10, 10, 10}, LevelCard::VERYRARE, 120},
    };
    for (const auto& [rates, expected, least] : cases) {
        int seen = 0;
        for (int draw = 0; draw < 200; ++draw) {
            const CardPtr card = RandomTypeCard(rates);
            ASSERT_TRUE(card);
            // This step settles only kind and rarity; the value stays 0 until GetRandomCardValue
            // fills it in.
            EXPECT_EQ(card->coefficientValue, 0);
            seen += card->level == expected;
        }
        EXPECT_GE(seen, least) << rates[0] << " " << rates[1] << " " << rates[2];
    }
}

TEST_F(LuckyTreasureTest, KindsComeInTheirShares) {
    // One counter per kind: the tech types come first by their index, and the currencies follow
    // from kGoldKind on. The order has to match percentCardType.
    std::array<int, Table::percentCardType.size()> seen{};
    // One percentage point is 50 draws, so the tolerance of 2.5 points allows 125 draws either
    // way, several times the usual scatter.
    constexpr int kDraws = 5000;
    for (int draw = 0; draw < kDraws; ++draw) {
        const CardPtr card = RandomTypeCard({100, 0, 0});
        if (const auto* tech = dynamic_cast<const TechCard*>(card.get()))
            ++seen[Index(tech->techType)];
        else
            ++seen[Table::kGoldKind + Index(dynamic_cast<const CurrencyCard&>(*card).currencyType)];
    }
    for (int kind = 0; kind < std::ssize(seen); ++kind)
        EXPECT_NEAR(seen[kind] * 100.0 / kDraws, Table::percentCardType[kind], 2.5) << kind;
}

TEST_F(LuckyTreasureTest, APrizeTakesItsNumbersFromItsRowAndCountsForItsTask) {
    // The zeros passed in are placeholders; level and type pick the row, and the result is a new
    // card.
    const CardPtr tech = GetRandomCardValue(TechCard(LevelCard::RARE, 0, 0, CardTechType::decreaseFactoryTime));
    const auto& drawn = dynamic_cast<const TechCard&>(*tech);
    EXPECT_EQ(drawn.level, LevelCard::RARE);
    EXPECT_EQ(drawn.techType, CardTechType::decreaseFactoryTime);
    // The type has index 2, so its row gives 10 + 2.
    EXPECT_EQ(drawn.coefficientValue, 12);
    // The row gives 1100 seconds for a rare card, which is cut down to 36 half minutes, or 1080.
    EXPECT_EQ(drawn.time, 1080) << "in whole half minutes";
    EXPECT_EQ(GetMissionName(drawn), DailyMissionName::cardDecreaseFactoryTime);

    const CardPtr diamond = GetRandomCardValue(CurrencyCard(LevelCard::VERYRARE, 0, CurrencyType::diamond));
    EXPECT_EQ(diamond->coefficientValue, 9);
    EXPECT_EQ(dynamic_cast<const CurrencyCard&>(*diamond).currencyType, CurrencyType::diamond);
    EXPECT_EQ(GetMissionName(*diamond), DailyMissionName::cardDiamond);
    EXPECT_EQ(GetMissionName(CurrencyCard(LevelCard::COMMON, 1, CurrencyType::gold)), DailyMissionName::cardGold);
    EXPECT_EQ(GetMissionName(TechCard(LevelCard::COMMON, 1, 1, CardTechType::multipleGold)),
              DailyMissionName::cardMultipleGold);
}

TEST_F(LuckyTreasureTest, AFreeSpinTakesATurnAndHoldsAPrizeForEachSpinner) {
    const TreasureSpun spun = Execute(SpinFreeTreasure{});
    ASSERT_EQ(spun.prizes.size(), std::size_t{Table::kSpinners});
    // CardPtr compares by address, so the waiting prizes are the very cards that the spin
    // returned.
    EXPECT_EQ(TreasurePrizes::Waiting(), spun.prizes);
    for (const CardPtr& prize : spun.prizes) EXPECT_GT(prize->coefficientValue, 0) << "drawn from its row";
    EXPECT_EQ(Turns(), 29);
    EXPECT_EQ(Diamonds().IntValue(), 100);
    EXPECT_EQ(SpinCounter(), 1);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0].kind, PlayerActionKind::spinTreasure);
    // A detail of 1 marks a spin paid with free turns, and 0 one paid with diamonds.
    EXPECT_EQ(told[0].detail, 1);
    EXPECT_EQ(Told(PlayerActionKind::showTreasurePrize), Table::kSpinners) << "every prize shown counts";
    // The spin itself is told first, then the prizes in spinner order, hence the offset of 1.
    for (int spinner = 0; spinner < Table::kSpinners; ++spinner)
        EXPECT_EQ(told[1 + spinner].detail, Index(GetMissionName(*spun.prizes[spinner])));

    told.clear();
    // There are still 29 turns and 100 diamonds, so it is only the waiting prizes that block both
    // spins, before anything is paid.
    EXPECT_EQ(Check(SpinFreeTreasure{}).kind, Refusal::busy);
    EXPECT_EQ(Check(SpinTreasureByDiamond{}).kind, Refusal::busy);
    EXPECT_TRUE(Execute(SpinTreasureByDiamond{}).prizes.empty());
    EXPECT_EQ(Turns(), 29);
    EXPECT_EQ(Diamonds().IntValue(), 100);
    EXPECT_TRUE(told.empty());
}

TEST_F(LuckyTreasureTest, ADiamondSpinPaysFiftyAndLeavesTheTurns) {
    EXPECT_EQ(Offer(SpinTreasureByDiamond{}).amount.IntValue(), 50);
    ASSERT_EQ(Execute(SpinTreasureByDiamond{}).prizes.size(), std::size_t{Table::kSpinners});
    EXPECT_EQ(Diamonds().IntValue(), 50);
    EXPECT_EQ(Turns(), 30);
    EXPECT_EQ(SpinCounter(), 1);
    EXPECT_EQ(told[0].kind, PlayerActionKind::spinTreasure);
    EXPECT_EQ(told[0].detail, 0);
}

TEST_F(LuckyTreasureTest, RefusedSpinsChangeNothing) {
    TechDataManager::Instance->data.freeTurnsToSpin = 0;
    // One diamond short of the price of 50.
    Diamonds() = 49;
    EXPECT_EQ(Check(SpinFreeTreasure{}).kind, Refusal::locked);
    const Refusal shortage = Check(SpinTreasureByDiamond{});
    EXPECT_EQ(shortage.kind, Refusal::shortage);
    // The refusal names the whole price, not the single diamond that is lacking.
    EXPECT_EQ(shortage.missing.amount.IntValue(), 50);
    EXPECT_TRUE(Execute(SpinFreeTreasure{}).prizes.empty());
    EXPECT_TRUE(Execute(SpinTreasureByDiamond{}).prizes.empty());
    EXPECT_EQ(Turns(), 0);
    EXPECT_EQ(Diamonds().IntValue(), 49);
    EXPECT_FALSE(TreasurePrizes::IsWaiting());
    EXPECT_EQ(SpinCounter(), 0);
    EXPECT_TRUE(told.empty());
}

TEST_F(LuckyTreasureTest, AQuickSpinGrantsFiveCardsForFiveTurnsBesideAWaitingSpin) {
    ASSERT_EQ(Execute(SpinFreeTreasure{}).prizes.size(), std::size_t{Table::kSpinners});
    const auto waiting = WaitingLooks();
    // Exactly the price of one quick spin, so the turns must end at 0.
    TechDataManager::Instance->data.freeTurnsToSpin = 5;
    told.clear();
    const std::vector<CardPtr> cards = Execute(QuickSpinTreasure{});
    ASSERT_EQ(std::ssize(cards), Table::quickSpinNumb);
    EXPECT_EQ(Turns(), 0);
    // The earlier free spin counted 1, and the quick spin adds one for each of its cards.
    EXPECT_EQ(SpinCounter(), 1 + Table::quickSpinNumb);
    EXPECT_EQ(WaitingLooks(), waiting) << "the spinners' prizes stay";
    EXPECT_EQ(Told(PlayerActionKind::showTreasurePrize), Table::quickSpinNumb);
    ASSERT_EQ(Told(PlayerActionKind::spinTreasure), 1) << "told once, for the one analytics event";
    // Here the spin is told after its prizes, the reverse of an ordinary spin, and its amount
    // carries the number of turns.
    EXPECT_EQ(told.back().detail, 1);
    EXPECT_EQ(told.back().amount, Table::quickSpinNumb);

    // The draw is random, so the expected gain is summed from the diamond cards that came up; with
    // none it is 0 and the balance stays 100.
    int granted = 0;
    for (const CardPtr& card : cards)
        if (const auto* currency = dynamic_cast<const CurrencyCard*>(card.get());
            currency && currency->currencyType == CurrencyType::diamond)
            granted += static_cast<int>(currency->coefficientValue);
    // Gives the credit two frames to land before the balance is read.
    RunFrames(2);
    EXPECT_EQ(Diamonds().IntValue(), 100 + granted);

    // One turn too few refuses the whole quick spin; it does not fall back to four cards.
    TechDataManager::Instance->data.freeTurnsToSpin = 4;
    told.clear();
    EXPECT_EQ(Check(QuickSpinTreasure{}).kind, Refusal::locked);
    EXPECT_TRUE(Execute(QuickSpinTreasure{}).empty());
    EXPECT_EQ(Turns(), 4);
    EXPECT_TRUE(told.empty());
}

TEST_F(LuckyTreasureTest, ClaimingOnePrizeGrantsItAndClearsEveryOne) {
    // Three different values tell the prizes apart: a balance of 108 can only mean that spinner 1
    // alone was paid, as all three together would give 124.
    TreasurePrizes::Hold({std::make_shared<CurrencyCard>(LevelCard::COMMON, 7, CurrencyType::diamond),
                          std::make_shared<CurrencyCard>(LevelCard::RARE, 8, CurrencyType::diamond),
                          std::make_shared<CurrencyCard>(LevelCard::VERYRARE, 9, CurrencyType::diamond)});
    // Spinners count from 0, so 3 is the first index past the three prizes held.
    EXPECT_EQ(Check(ClaimTreasurePrize{.spinner = 3}).kind, Refusal::locked);
    const CardPtr taken = Execute(ClaimTreasurePrize{.spinner = 1});
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->coefficientValue, 8);
    EXPECT_FALSE(TreasurePrizes::IsWaiting());
    RunFrames(2);
    EXPECT_EQ(Diamonds().IntValue(), 108);
    EXPECT_EQ(Check(ClaimTreasurePrize{.spinner = 0}).kind, Refusal::locked);
    EXPECT_FALSE(Execute(ClaimTreasurePrize{.spinner = 0}));
    // With the prizes gone, the next spin is open again.
    EXPECT_EQ(Check(SpinFreeTreasure{}).kind, Refusal::none);
}

TEST_F(LuckyTreasureTest, PaidPrizesOutlastARestart) {
    ASSERT_EQ(Execute(SpinTreasureByDiamond{}).prizes.size(), std::size_t{Table::kSpinners});
    const auto drawn = WaitingLooks();
    RunFrames(2);  // the game keeps what an action changed at the end of its frame
    Relaunch(60);
    // The prizes come back from the save with the same numbers, not drawn anew.
    EXPECT_EQ(WaitingLooks(), drawn);
    EXPECT_EQ(Diamonds().IntValue(), 50);
    EXPECT_EQ(Check(SpinTreasureByDiamond{}).kind, Refusal::busy) << "no second spin over them";
    const CardPtr taken = Execute(ClaimTreasurePrize{.spinner = 2});
    ASSERT_TRUE(taken);
    EXPECT_EQ(Looks(taken), drawn[2]);
    EXPECT_FALSE(TreasurePrizes::IsWaiting());
    EXPECT_TRUE(TechDataManager::Instance->data.luckyTreasurePrizes.empty());
}

TEST_F(LuckyTreasureTest, AStoredPrizeThatIsNoCardIsDropped) {
    // The first six records each break one bound: kind below or above the range, level above or
    // below it, a negative value and a negative time. Only the last two are valid.
    const std::optional<Json> stored = Json::Parse(R"({"luckyTreasurePrizes": [
        {"kind": -1, "level": 0, "value": 5, "time": 0},
        {"kind": 7, "level": 0, "value": 5, "time": 0},
        {"kind": 6, "level": 3, "value": 5, "time": 0},
        {"kind": 6, "level": -1, "value": 5, "time": 0},
        {"kind": 5, "level": 1, "value": -2, "time": 0},
        {"kind": 2, "level": 1, "value": 12, "time": -30},
        {"kind": 2, "level": 2, "value": 12, "time": 1200},
        {"kind": 6, "level": 0, "value": 7, "time": 0}]})");
    ASSERT_TRUE(stored);
    TechsData techs;
    // KeepDefault is needed because the text holds a single field of TechsData.
    ASSERT_TRUE(FromJson(*stored, techs, IfMissing::KeepDefault));
    TechDataManager::Instance->data.luckyTreasurePrizes = techs.luckyTreasurePrizes;
    // Kinds count through the tech types and then the currencies, so 2 is a tech card and 6 is
    // diamond. Order is kept among the survivors.
    EXPECT_THAT(
        WaitingLooks(),
        testing::ElementsAre(
            std::tuple{CardKind::tech, Index(CardTechType::decreaseFactoryTime), LevelCard::VERYRARE, 12.0f, 1200},
            std::tuple{CardKind::currency, Index(CurrencyType::diamond), LevelCard::COMMON, 7.0f, 0}));

    // A record made in play is bounded as it is shown: no more prizes than spinners.
    TechDataManager::Instance->data.luckyTreasurePrizes.assign(Table::kSpinners + 2, {.kind = 5, .value = 3});
    // NaN makes every ordered comparison false, so a test for negative values alone would not
    // notice it. Even without this record, kSpinners + 1 are left, one more than may be shown.
    TechDataManager::Instance->data.luckyTreasurePrizes[0].value = std::nanf("");
    EXPECT_EQ(std::ssize(TreasurePrizes::Waiting()), Table::kSpinners);
}

}  // namespace
}  // namespace wk
