/*
 * Buys levels and evolutions for a tank and resets them, on price and cap tables that SetUp fixes
 * after Launch. StepOf turns a level and a tier into the next step: a number of levels, an
 * evolution, a fusion or the end. Execute buys no further than that step and adds the price paid
 * to the tank's totalUpgradeMoney, which a reset later reads for its refund. A refused action must
 * leave the purse, the tank and the told actions as they were.
 */
#include "battle/levels/upgrade_tank_levels.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Status = TankStepStatus;

// Evolutions at 9 and 19; tier 2 stops at 29 and tier 3, the last, at 39. Two tanks: a Mule at tier 2 and a Bison.
class UpgradeTankLevelsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        FirebaseCommonData& tables = PullSourceManager::commonData;
        auto& tanks = tables.upgradeArmiesStats.upgradeHeavyTankStats;
        // maxLevel is indexed by tier, while evolveLevel lists the levels at which an evolution
        // has to be bought before levels go on.
        tanks.maxLevel = {7, 14, 29, 39};
        tanks.evolveLevel = {9, 19};
        // Gold, potions and diamonds, in this order. By the sums below, gold and potions grow by a
        // tenth of the base per level, so the step from level 3 costs 1000 + 3 x 100 = 1300 gold.
        tanks.moneyUpgradeBase = {1000, 200, 30};
        tanks.resetTankDiamond = 50;
        tables.actionExp = 3;
        BuffManager::DecreaseArmyUpgradeMoney.ResetBuff();  // the barrack's own discount
        BattleData& data = BattleDataManager::Instance->data;
        data.listHeavyTanksData = {std::make_shared<HeavyTankData>(HeavyTankData{.id = 0, .level = 3, .tier = 2}),
                                   std::make_shared<HeavyTankData>(HeavyTankData{.id = 2, .level = 5, .tier = 2})};
        BattleDataManager::Instance->InitStatsAllArmies();
        for (const CurrencyType type : {CurrencyType::gold, CurrencyType::potion, CurrencyType::diamond})
            Purse(type) = 1'000'000;
        UserAssetManager::Instance->data.currentExp = 0;
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static HeavyTankData& Mule() { return *BattleDataManager::Instance->data.listHeavyTanksData[0]; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(UpgradeTankLevelsTest, LevelsStopAtEachEvolutionAndAtTheCap) {
    // The count runs to the nearer of the next evolution and the tier's cap: from 3 it is 9 - 3 =
    // 6, from 10 it is 19 - 10 = 9, and from 20, past both evolutions, 29 - 20 = 9.
    const struct {
        int level, tier;
        TankStep step;
    } cases[] = {
        {3, 2, {Status::levels, 6}},   {9, 2, {Status::evolution, 0}},   {10, 2, {Status::levels, 9}},
        {20, 2, {Status::levels, 9}},  {29, 2, {Status::fusionNext, 0}}, {39, 3, {Status::topped, 0}},
        {29, 3, {Status::levels, 10}},
    };
    for (const auto& [level, tier, step] : cases) EXPECT_EQ(StepOf(level, tier), step) << level << "@" << tier;

    // An evolution on the cap itself waits for the next tier.
    PullSourceManager::commonData.upgradeArmiesStats.upgradeHeavyTankStats.evolveLevel = {9, 29};
    EXPECT_EQ(StepOf(10, 2), (TankStep{Status::levels, 19}));
    EXPECT_EQ(StepOf(29, 2), (TankStep{Status::fusionNext, 0}));
    EXPECT_EQ(StepOf(29, 3), (TankStep{Status::evolution, 0}));
}

TEST_F(UpgradeTankLevelsTest, BuysLevelsAndThenTheEvolutionAtItsDoublePriceAndKeepsWhatTheyCost) {
    BuffManager::DecreaseArmyUpgradeMoney.SetBuffValue("test", 10);
    // Far more levels are asked for than the step allows; the purchase is cut to the six before
    // the evolution.
    const UpgradeTankLevels levels{.order = TankOrder{0}, .levels = 100};
    const TankLevelsOffer offer = Execute(levels);
    EXPECT_EQ(offer.levels, 6);
    EXPECT_FALSE(offer.isEvolve);
    // The six steps from level 3 to 9 add up to 9300, and the 10 percent discount leaves 8370.
    EXPECT_EQ(offer.price[0].IntValue(), 9 * (1300 + 1400 + 1500 + 1600 + 1700 + 1800) / 10);
    EXPECT_EQ(offer.price[2].IntValue(), 0);
    EXPECT_EQ(Mule().level, 9);
    // Experience and mission counts go by levels bought, not by purchases: 6 x 3 = 18.
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 18);
    EXPECT_EQ(MissionDataManager::Instance->recordData.upgradeTankTimes, 6);
    EXPECT_EQ(MissionDataManager::Instance->weeklyData.missionProcess[WeeklyMissionControl::kUpgradeTank], 6);

    const TankLevelsOffer evolution = Execute(levels);
    EXPECT_EQ(evolution.levels, 1);
    EXPECT_TRUE(evolution.isEvolve);
    // At level 9 a plain step would cost 1900 gold and 380 potions; doubled and cut by 10 percent
    // these are 3420 and 684. The 30 diamonds are discounted to 27 but not doubled.
    EXPECT_EQ(evolution.price[0].IntValue(), 3420);
    EXPECT_EQ(evolution.price[1].IntValue(), 684);
    EXPECT_EQ(evolution.price[2].IntValue(), 27);
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 1'000'000 - 27);
    EXPECT_EQ(Mule().level, 10);
    // The tank remembers the discounted amounts, 8370 + 3420 = 11790 gold, so a refund goes by
    // what was paid and not by the list price.
    EXPECT_EQ(Mule().totalUpgradeMoney[0], offer.price[0].AddNumber(3420));
    EXPECT_EQ(Mule().totalUpgradeMoney[2].IntValue(), 27);
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kTankEvolve), 1);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::upgradeTankLevels);
    EXPECT_EQ(told[1].kind, PlayerActionKind::evolveTank);
    EXPECT_EQ(told[1].detail, 0);
}

TEST_F(UpgradeTankLevelsTest, AResetRefundsGoldAndPotionsButNotTheDiamonds) {
    Mule().level = 12;
    Mule().totalUpgradeMoney = {Number(5000), Number(900), Number(27)};
    const std::array<Currency, 2> refund = Execute(ResetTankLevels{TankOrder{0}});
    EXPECT_EQ(refund[0], (Currency{CurrencyType::gold, 5000}));
    EXPECT_EQ(refund[1], (Currency{CurrencyType::potion, 900}));
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 1'005'000);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 1'000'900);
    // The reset's own fee of 50 is the one change here: the 27 diamonds of the evolution are
    // cleared from the total without coming back.
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 1'000'000 - 50);
    EXPECT_EQ(Mule().level, 0);
    EXPECT_EQ(Mule().tier, 2);
    EXPECT_EQ(Mule().totalUpgradeMoney[2].IntValue(), 0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::resetTank);
}

TEST_F(UpgradeTankLevelsTest, RefusesAndChangesNothing) {
    Mule().level = 29;
    EXPECT_EQ(Check(UpgradeTankLevels{TankOrder{0}}).kind, Refusal::maxed);
    EXPECT_EQ(Check(UpgradeTankLevels{TankOrder{2}}).kind, Refusal::locked);
    EXPECT_EQ(Check(ResetTankLevels{TankOrder{2}}).kind, Refusal::locked);
    Mule().level = 0;
    EXPECT_EQ(Check(ResetTankLevels{TankOrder{0}}).kind, Refusal::maxed);

    // The Bison at level 5 needs 200 x 1.5 = 300 potions for one level and a reset needs 50
    // diamonds, so 10 and 49 both fall short. Gold is plentiful and must still be whole at the
    // end: a price is not charged in part.
    Purse(CurrencyType::potion) = 10;
    Purse(CurrencyType::diamond) = 49;
    const Refusal potions = Check(UpgradeTankLevels{TankOrder{1}});
    EXPECT_EQ(potions.kind, Refusal::shortage);
    EXPECT_EQ(potions.missing.type, CurrencyType::potion);
    EXPECT_EQ(Execute(UpgradeTankLevels{TankOrder{1}}).levels, 0);
    EXPECT_EQ(Check(ResetTankLevels{TankOrder{1}}).kind, Refusal::shortage);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 1'000'000);
    EXPECT_EQ(BattleDataManager::Instance->data.listHeavyTanksData[1]->level, 5);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
