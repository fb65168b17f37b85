/*
 * Summons soldiers into the slots of a running battle and checks how they merge, how the saved
 * line-up follows and when tanks are drawn; the last test covers directions and critical hits
 * without launching a game. A summoned soldier can't merge until isReady is set, so the tests call
 * RunUntilReady between a summon and a tap or merge. LineUp gives the kind standing in each slot
 * and has to change together with the field.
 */
#include "battle/soldiers/soldier_battle_field_manager.hpp"

#include "battle/field/battle_fixture.hpp"
#include "battle/soldiers/solider_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"

namespace wk {
namespace {

SoldierBattleFieldManager& Soldiers() { return *SoldierBattleFieldManager::Instance; }
const std::array<int, 12>& LineUp() { return BattleDataManager::Instance->data.listOrderSolidersInBattle; }

// Every kind summoned before, so that no guide holds the field.
constexpr std::string_view kVeteran = R"({"battleData": {"listUpgradedSolidersLevel": [0, 0, 0, 0, 0, 0, 0, 0, 0]}})";

class SoldiersInBattle : public BattleTest {
protected:
    void SetUp() override {
        Boot(kVeteran);
        LoadSceneManager::LoadScene(SceneName::BattleField, false);
        PlayOpening();
        RunSeconds(0.5);  // the panels slide in
    }
    // Summons take half a second or so of game time.
    void RunUntilReady() {
        // A timeout fails the test but returns from this helper alone, so the caller's next lines
        // still run.
        ASSERT_TRUE(session->RunFor(5, [] {
            for (const auto& tier : Soldiers().listSoliders)
                for (const auto& solider : tier.listCurrentSolider)
                    if (!solider->isReady) return false;
            return true;
        }));
    }
    // The slot must hold a soldier, because the result of the search is dereferenced at once.
    SoliderBattleFieldControl& In(int slot) {
        return *Soldiers()
                    .slotData[static_cast<std::size_t>(slot)]
                    .slotSoliderTrans->GetInChildren<SoliderBattleFieldControl>();
    }
};

TEST_F(SoldiersInBattle, ATappedPairMergesIntoTheNextKindInTheTappedSlotAndTheLineUpFollows) {
    for (int slot : {3, 7}) Soldiers().SpawnSolider(2, slot, false, {});
    Soldiers().SpawnSolider(0, 9, false, {});
    EXPECT_EQ(LineUp()[3], 2);
    EXPECT_EQ(LineUp()[7], 2);
    // Still being summoned: neither can merge yet, so neither glows.
    EXPECT_FALSE(Soldiers().IsUpgradeable(2));
    EXPECT_FALSE(Soldiers().IsSlotGlowing(3));
    RunUntilReady();
    EXPECT_TRUE(Soldiers().IsSlotGlowing(3));
    EXPECT_TRUE(Soldiers().IsSlotGlowing(7));
    EXPECT_FALSE(Soldiers().IsSlotGlowing(9));

    // The tapped slot 7 keeps the result, kind 3, and its partner's slot 3 empties: three soldiers
    // less two plus one leave 2. The 0 in slot 9 is a kind, not an empty slot.
    ASSERT_TRUE(Tap("slot7/solider2/body"));
    EXPECT_EQ(LineUp()[3], BattleData::kEmptySlot);
    EXPECT_EQ(LineUp()[7], 3);
    EXPECT_EQ(LineUp()[9], 0);
    EXPECT_EQ(Soldiers().numberSolider, 2);
    EXPECT_FALSE(Soldiers().IsSlotGlowing(3));
    EXPECT_FALSE(Soldiers().IsSlotGlowing(7));
    RunUntilReady();
    EXPECT_EQ(In(7).id, 3);
    EXPECT_TRUE(In(7).isAttackAble);
}

TEST_F(SoldiersInBattle, ASoldierWithoutAPartnerShowsItsBoardAndTheTwelfthSlotIsTheLast) {
    for (int i = 0; i < SoldierBattleFieldManager::kSlots; ++i) EXPECT_TRUE(Soldiers().SpawnSolider());
    EXPECT_FALSE(Soldiers().SpawnSolider());
    EXPECT_EQ(Soldiers().numberSolider, SoldierBattleFieldManager::kSlots);
    // The field is full, so slot 5 has to be freed before kind 6 can stand there.
    Soldiers().RemoveSoliderOnBattle(In(5));
    Soldiers().SpawnSolider(6, 5, false, {});
    RunUntilReady();
    ASSERT_TRUE(Tap("slot5/solider6/body"));
    EXPECT_TRUE(Sees("\"Rocketeer\""));
    EXPECT_EQ(LineUp()[5], 6);
}

// Four of the last kind merged at once, as auto does: two cards, and the second does not push the first away.
TEST_F(SoldiersInBattle, EachPairOfTheLastKindDrawsATankAndEveryTankIsGranted) {
    const auto owned = BattleDataManager::Instance->data.listHeavyTanksData.size();
    for (int slot = 0; slot < 4; ++slot) Soldiers().SpawnSolider(SoldierBattleFieldManager::kLastKind, slot, false, {});
    RunUntilReady();
    int drawn = 0;
    HeavyTankBattleFieldManager::OnRandomNewTank.Add(&Soldiers(), [&drawn](int) { ++drawn; });
    // The last kind has no next one: each pair leaves the field and draws a tank, so four soldiers
    // give two tanks and no soldier remains.
    Soldiers().UpgradeAllAvailableSoliders();
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(Soldiers().numberSolider, 0);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(LineUp()[slot], BattleData::kEmptySlot);
    // The owned tanks are counted a few frames after the merge, not right after the draw.
    RunFrames(3);
    EXPECT_EQ(BattleDataManager::Instance->data.listHeavyTanksData.size(), owned + 2);
}

TEST(ArmyRules, DirectionsAndCriticalHits) {
    SoliderBattleFieldControl solider;
    HeavyTankBattleFieldControl tank;
    struct Turn {
        float angle;
        int soldier;
        int tank;
    };
    // In these cases a soldier turns through directions 0 to 2 and a tank through 0 to 4. The
    // angles 10.9 and 11 mark the tank's first border, and 11 itself already belongs to the next
    // direction.
    for (const Turn turn : {Turn{0, 0, 0}, Turn{10.9f, 0, 0}, Turn{11, 0, 1}, Turn{22.5f, 1, 1}, Turn{33.5f, 1, 2},
                            Turn{56, 1, 3}, Turn{67.5f, 2, 3}, Turn{78.5f, 2, 4}, Turn{180, 2, 4}}) {
        EXPECT_EQ(solider.GetAttackDir(turn.angle), turn.soldier) << turn.angle;
        EXPECT_EQ(tank.GetAttackDir(turn.angle), turn.tank) << turn.angle;
    }
    // A crit multiplies and truncates; the draw is a share of 100 against the rate.
    EXPECT_EQ(ArmiesBattleFieldControl::RollDamage(41, 6, 1.5f, 0.059f), std::make_pair(61, true));
    // A draw of 0.06 is 6 of 100 and does not lie below the rate of 6, while 5.9 above does and
    // gives 41 x 1.5 = 61.5, cut to 61.
    EXPECT_EQ(ArmiesBattleFieldControl::RollDamage(41, 6, 1.5f, 0.06f), std::make_pair(41, false));
    // The comparison is strict, so a rate of 0 gives no crit even on the lowest draw.
    EXPECT_EQ(ArmiesBattleFieldControl::RollDamage(41, 0, 1.5f, 0), std::make_pair(41, false));
}

}  // namespace
}  // namespace wk
