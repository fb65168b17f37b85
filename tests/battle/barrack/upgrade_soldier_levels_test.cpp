/*
 * Buys levels for a soldier kind and checks the price, the purse and the counters that follow a
 * purchase. SetUp writes a small price table, a level for each kind and a full purse into the
 * shared managers, and subscribes a listener that gathers the actions told. The tests go from
 * single prices to sums, then from Offer to Execute, and last to refusals, which must leave purse,
 * level and listener untouched.
 */
#include "battle/barrack/upgrade_soldier_levels.hpp"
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

// Kinds 0 and 2 have fought, kind 2 stands ten levels up; a kind is drilled up to level 14 from a base of 1000 gold.
class UpgradeSoldierLevelsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        FirebaseCommonData& tables = PullSourceManager::commonData;
        tables.upgradeArmiesStats.upgradeSoldierStats = {.atk = 4, .moneyUpgradeBase = 1000, .maxLevel = 14};
        tables.actionExp = 3;
        BuffManager::DecreaseArmyUpgradeMoney.ResetBuff();  // the barrack's own discount
        // A level of -1 means the kind is still locked, while 0 is unlocked without any drill,
        // which is why kind 1 is refused below and kind 0 can be bought.
        Levels() = {0, -1, 10, -1, -1, -1, -1, -1, -1};
        Purse() = 1'000'000;
        UserAssetManager::Instance->data.currentExp = 0;
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    // The listener holds this fixture by pointer and the event does not own it, so it has to go
    // before the fixture does.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static std::array<int, 9>& Levels() { return BattleDataManager::Instance->data.listUpgradedSolidersLevel; }
    static Number& Purse() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::gold)]; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(UpgradeSoldierLevelsTest, StepsGrowATenthEveryTenLevelsAndHalfAgainForEachKind) {
    const struct {
        int id, level, gold;
    } steps[] = {{2, 0, 2000}, {2, 5, 3000}, {2, 10, 4000}, {0, 0, 1000}, {1, 19, 4350}};
    // The expected prices fit base * (1 + id / 2) * (1 + level / 10): kind 1 at level 19 gives
    // 1000 * 1.5 * 2.9 = 4350.
    for (const auto& [id, level, gold] : steps) EXPECT_EQ(MoneyUpgradeAtLevel(id, level), gold) << id << "@" << level;
    EXPECT_EQ(TotalMoneyUpgradeAtLevel(2, 10, 4).IntValue(), 4000 + 4200 + 4400 + 4600);
}

TEST_F(UpgradeSoldierLevelsTest, SellsOnlyWhatIsLeftAtTheDiscountAndCountsEveryLevel) {
    BuffManager::DecreaseArmyUpgradeMoney.SetBuffValue("test", 10);
    const int damage = BattleDataManager::Instance->GetSoliderStats(2).damage;
    const UpgradeSoldierLevels action{.id = 2, .levels = 10};
    const SoldierLevelsOffer offer = Offer(action);
    // Ten levels are asked for, but from level 10 to the limit of 14 only four are left; their
    // 17200 less ten percent is 15480.
    EXPECT_EQ(offer.levels, 4);
    EXPECT_EQ(offer.total.IntValue(), 17200);
    EXPECT_EQ(offer.price.IntValue(), 15480);

    EXPECT_EQ(Execute(action), 4);
    EXPECT_EQ(Purse().IntValue(), 1'000'000 - 15480);
    EXPECT_EQ(Levels()[2], 14);
    EXPECT_EQ(BattleDataManager::Instance->GetSoliderStats(2).damage, damage + 4 * (4 + 2));
    // Three experience for each of the four levels; the missions count levels too, while the
    // listener hears of the whole purchase once.
    EXPECT_EQ(UserAssetManager::Instance->data.currentExp.IntValue(), 12);
    EXPECT_EQ(MissionDataManager::Instance->weeklyData.missionProcess[WeeklyMissionControl::kUpgradeSoldier], 4);
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kSoldierUpgrade), 4);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::upgradeSoldierLevels);
    EXPECT_EQ(told[0].detail, 2);
    EXPECT_EQ(told[0].amount, 4);
    EXPECT_EQ(Check(action).kind, Refusal::maxed);
}

TEST_F(UpgradeSoldierLevelsTest, RefusesAndChangesNothing) {
    const struct {
        UpgradeSoldierLevels action;
        Refusal::Kind refusal;
    } cases[] = {
        {{.id = 1}, Refusal::locked},
        {{.id = 9}, Refusal::locked},
        {{.id = -1}, Refusal::locked},
        {{.id = 0, .levels = 0}, Refusal::maxed},
    };
    for (const auto& [action, refusal] : cases) EXPECT_EQ(Check(action).kind, refusal) << action.id;

    Purse() = 999;
    const UpgradeSoldierLevels action{.id = 0};
    const Refusal shortage = Check(action);
    EXPECT_EQ(shortage.kind, Refusal::shortage);
    // The shortage names the full price of 1000, not the one gold that a purse of 999 lacks.
    EXPECT_EQ(shortage.missing, (Currency{CurrencyType::gold, 1000}));
    EXPECT_EQ(Execute(action), 0);
    EXPECT_EQ(Purse().IntValue(), 999);
    EXPECT_EQ(Levels()[0], 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
