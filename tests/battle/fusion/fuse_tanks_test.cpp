/*
 * Fuses tanks in a launched game and compares the tank list, the line-up, the purse and the
 * reported player actions with what is expected. SetUp replaces the saved tanks with seven known
 * ones, and a TankOrder is a position in that list, so removing materials renumbers the tanks
 * behind them. Check answers with a refusal or none, Execute carries the fusion out, and SlotFor
 * tells which of the two material slots a tank may fill.
 */
#include "battle/fusion/fuse_tanks.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

constexpr int kMule = 0;
constexpr int kBison = 2;

// Three Mules of tier 2, the second levelled and lined up with the Bison; a Bison and a Rhino of tier 4.
class FuseTanksTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        BattleData& data = BattleDataManager::Instance->data;
        const auto tank = [](int id, int tier, int level = 0) {
            return std::make_shared<HeavyTankData>(HeavyTankData{.id = id, .level = level, .tier = tier});
        };
        data.listHeavyTanksData = {tank(kMule, 2),  tank(kMule, 2, 4), tank(kMule, 2), tank(kBison, 2),
                                   tank(kBison, 4), tank(5, 4),        tank(kBison, 4)};
        data.listHeavyTanksData[1]->totalUpgradeMoney = {Number(3000), Number(300), Number(0)};
        // The line-up holds positions in the tank list, not ids: 1 is the levelled Mule and 3 the
        // Bison of tier 2.
        data.listOrderHeavyTanksInBattle = {1, 3};
        BattleDataManager::Instance->InitStatsAllArmies();
        for (const CurrencyType type : {CurrencyType::gold, CurrencyType::potion}) Purse(type) = 1000;
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static BattleData& Data() { return BattleDataManager::Instance->data; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(FuseTanksTest, TheSourceGainsATierAndTheMaterialsGoWithTheirSpendingRefunded) {
    const FuseTanks action{TankOrder{0}, {TankOrder{1}, TankOrder{2}}};
    EXPECT_FALSE(Check(action));
    const TankOrder fused = Execute(action);
    EXPECT_EQ(fused, TankOrder{0});
    ASSERT_EQ(Data().listHeavyTanksData.size(), 5u);
    EXPECT_EQ(Data().listHeavyTanksData[0]->tier, 3);
    EXPECT_EQ(Data().listHeavyTanksData[0]->level, 0);
    // This 1 is the Bison: with materials 1 and 2 erased its position 3 drops by two, and the
    // Mule's old entry 1 is gone.
    EXPECT_THAT(Data().listOrderHeavyTanksInBattle, ElementsAre(1)) << "only the material leaves the line-up";
    EXPECT_EQ(Data().listHeavyTanksData[1]->id, kBison);
    // Tank 1 alone carried spending, so the purse grows from 1000 by 3000 gold and by 300 potions.
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 4000);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 1300);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::fuseTanks);
    EXPECT_EQ(told[0].amount, 3);
}

TEST_F(FuseTanksTest, EachSlotTakesOnlyWhatItsRuleAsks) {
    constexpr std::array kBothFree{true, true};
    EXPECT_EQ(SlotFor(TankOrder{4}, TankOrder{6}, kBothFree), 0) << "the same kind goes first";
    EXPECT_EQ(SlotFor(TankOrder{4}, TankOrder{5}, kBothFree), 1) << "another kind only in the second";
    // With the first slot taken, a tank of the same kind falls back to the second; the other kind
    // has nowhere to go once the second is taken.
    EXPECT_EQ(SlotFor(TankOrder{4}, TankOrder{6}, {false, true}), 1);
    EXPECT_EQ(SlotFor(TankOrder{4}, TankOrder{5}, {true, false}), std::nullopt);
    EXPECT_EQ(SlotFor(TankOrder{4}, TankOrder{0}, kBothFree), std::nullopt) << "another tier";
    EXPECT_EQ(SlotFor(TankOrder{0}, TankOrder{3}, kBothFree), std::nullopt) << "tier 2 asks for the same kind twice";
}

TEST_F(FuseTanksTest, RefusesAndChangesNothing) {
    Data().listHeavyTanksData[3]->tier = 15;
    Data().listHeavyTanksData[5]->tier = 1;
    BattleDataManager::Instance->InitStatsAllArmies();
    // A repeated material, the source as its own material and position 9 in a list of seven are
    // locked. A source of tier 15 or of tier 1 is maxed. Materials of another tier than the source
    // are busy, such as tank 5, now at tier 1, for a source of tier 4.
    const struct {
        FuseTanks action;
        Refusal::Kind refusal;
    } cases[] = {
        {{TankOrder{0}, {TankOrder{1}, TankOrder{1}}}, Refusal::locked},
        {{TankOrder{0}, {TankOrder{0}, TankOrder{2}}}, Refusal::locked},
        {{TankOrder{0}, {TankOrder{1}, TankOrder{9}}}, Refusal::locked},
        {{TankOrder{3}, {TankOrder{1}, TankOrder{2}}}, Refusal::maxed},
        {{TankOrder{5}, {TankOrder{1}, TankOrder{2}}}, Refusal::maxed},
        {{TankOrder{4}, {TankOrder{5}, TankOrder{6}}}, Refusal::busy},
        {{TankOrder{0}, {TankOrder{1}, TankOrder{4}}}, Refusal::busy},
    };
    for (const auto& [action, refusal] : cases) EXPECT_EQ(Check(action).kind, refusal);
    // Execute gets a refused action directly, so the refusal has to hold there too and not just in
    // Check.
    Execute(cases[3].action);
    EXPECT_EQ(Data().listHeavyTanksData.size(), 7u);
    EXPECT_EQ(Purse(CurrencyType::gold).IntValue(), 1000);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
