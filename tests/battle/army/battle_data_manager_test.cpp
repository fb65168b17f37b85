/*
 * Boots the whole game and drives the army manager through cards, tanks, fusion, radar signals,
 * pulled records and round rewards. Tanks have two numberings: their order in the saved data,
 * which the line-up refers to, and their position in the sorted list that is shown. The tests
 * mostly name tanks by order and convert when a call wants a position. Time is advanced with
 * RunSeconds while playing and with Away for an absence, since turns come back in both ways.
 */
#include "battle/army/battle_data_manager.hpp"

#include "battle/data/heavy_tank_card.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/data/beauty_card.hpp"
#include "engine/serial/json_fields.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ArmyGame = GameTest;

constexpr int kMule = 0;
constexpr int kScorpion = 4;
constexpr int kColossus = 8;
constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kYear = 31'536'000;

FirebaseCommonData& tables = PullSourceManager::commonData;

// Looks the instance up on each call, so a test that resets the game gets the current one from its
// next call.
BattleDataManager& Army() { return *BattleDataManager::Instance; }
// Takes an index into the saved tanks and finds where that tank is shown now. Positions shift when
// the list is sorted again, so they should not be kept across a change.
TankPosition At(int order) { return Army().PositionOf(TankOrder{order}); }

// Lists the saved index of each tank in the sequence shown, which reveals both the sorting and any
// tank left out.
std::vector<int> ShownOrders() {
    std::vector<int> orders;
    for (const AllInforHeavyTank& tank : Army().Tanks()) orders.push_back(Index(tank.order));
    return orders;
}

TEST_F(ArmyGame, AllSixKindsOfCardAreGrantedOnceThroughTheReveal) {
    using enum LevelCard;
    Boot();
    GetCardPanel::Instance->ShowCard({std::make_shared<TechCard>(RARE, 18, 450, CardTechType::decreaseUpgradeMoney),
                                      std::make_shared<CurrencyCard>(RARE, 120, CurrencyType::diamond),
                                      std::make_shared<NormalCard>(COMMON, 30, CardNormalType::exp),
                                      std::make_shared<BeautyCard>(4),
                                      std::make_shared<BeautyGiftCard>(RARE, 3, CardBeautyGiftType::sapphire),
                                      std::make_shared<HeavyTankCard>(kScorpion)});
    // Run before and after the taps. The same amounts must hold both times, since a second grant
    // during the reveal would double them.
    const auto expectAllSix = [] {
        const TechsData& techs = TechDataManager::Instance->data;
        // The tech may be waiting in the store or already in use, so the two lists are counted
        // together.
        EXPECT_EQ(techs.listCardBuffStore.size() + techs.listCurrentTech.size(), 1u);
        EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond), Number(120));
        EXPECT_EQ(UserAssetManager::Instance->data.currentExp, Number(30));
        EXPECT_TRUE(BeautyDataManager::Instance->data.GetBeauty(4));
        EXPECT_EQ(BeautyDataManager::Instance->data.GetItemAmount(CardBeautyGiftType::sapphire), Number(3));
        // Stops just this lambda when the number is wrong, before the first tank is read.
        ASSERT_THAT(Army().Tanks(), SizeIs(1));
        EXPECT_THAT(*Army().Tanks()[0].data, FieldsAre(kScorpion, 0, 3, true, Each(Number())));
    };
    RunFrames(1);
    expectAllSix();  // before the first tap
    for (int card = 0; card < kCardKindCount; ++card) Play("wait 1\ntap 621 1270");
    RunSeconds(4);

    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    expectAllSix();
}

TEST_F(ArmyGame, EveryKindHasItsAvatarsAndPoster) {
    Boot();  // the posters come with the city
    for (int id = 0; id <= kColossus; ++id) {
        EXPECT_TRUE(LoadSource::AvaSoliders(id) && LoadSource::HeavyTanksAvaN(id) && LoadSource::HeavyTanksAvaS(id));
        EXPECT_TRUE(SceneAssetBundleLoader::GetTankPoster(id)) << id;
    }
}

TEST_F(ArmyGame, NewTanksJoinTheLineUpAfterTheTutorialWhileThereIsRoom) {
    Boot();
    std::vector<int> slots;
    BattleDataManager::OnCollectHeavyTank.Add(&Army(), [&](const HeavyTankData&, std::optional<TankOrder> order) {
        slots.push_back(order ? Index(*order) : -1);
    });
    // Comes before the tutorial is done, so this tank is stored as order 0 but gets no place in
    // the line-up, hence the leading -1.
    HeavyTankCard(kMule).AchiveCard(3, {});
    TutorialDataManager::Instance->AddDoneTut(TutorialData::changeHeroTeam);
    for (const int id : {kMule, kColossus, kMule, kScorpion, kMule, kMule}) Army().AddHeavyTankData(id);

    // Orders 1 to 5 fill the five places. The last tank, order 6, finds no room.
    EXPECT_THAT(slots, ElementsAre(-1, 1, 2, 3, 4, 5, -1));
    // The stronger kinds come first, and equal tanks keep their saved order. Being in the line-up
    // plays no part: order 0 is shown third, yet is not in battle.
    EXPECT_THAT(ShownOrders(), ElementsAre(2, 4, 0, 1, 3, 5, 6));
    EXPECT_TRUE(BattleDataManager::CheckInBattle(TankPosition{0}));
    EXPECT_FALSE(BattleDataManager::CheckInBattle(TankPosition{2}));

    const Number power = Army().Tanks()[0].Power;
    BuffManager::IncreaseTankHP.SetBuffValue("test", 50);
    // Power is worked out with the buffs, so the shown list must follow a buff set after the tanks
    // were added.
    EXPECT_GT(Army().Tanks()[0].Power, power);
    for (int i = 0; i < 2000; ++i) ASSERT_LT(tables.listHeavyTanksStats[Army().GetRandomIdTank()].rareLevel, 2);
}

TEST_F(ArmyGame, FusionRenumbersTheTanksAndTheLineUp) {
    Boot();
    for (const int id : {kMule, kColossus, kMule, kMule, 1}) Army().AddHeavyTankData(id);
    // Every tank is in the line-up, in a mixed sequence, so that both the removal and the
    // renumbering can be seen in it.
    Army().data.listOrderHeavyTanksInBattle = {4, 0, 3, 2, 1};
    const auto source = Army().TankAt(At(3)).data;
    source->level = 6;
    source->totalUpgradeMoney[0] = 900;

    // There is no rule for reaching tier 1, nor for 15, so 14 is the highest step with one.
    EXPECT_FALSE(BattleDataManager::UpgradeCondition(1) || BattleDataManager::UpgradeCondition(15));
    EXPECT_EQ(BattleDataManager::UpgradeCondition(14), (FusionRules{{{5, true}, {10, false}}}));
    // Both material places offer the same two mules. The tank being raised is not offered, nor are
    // the other kinds.
    EXPECT_THAT(Army().ListConditionTankForUpgrade(At(3), *BattleDataManager::UpgradeCondition(2)),
                Each(ElementsAre(At(0), At(2))));
    Army().UpTierTank(At(3), At(0), At(2));

    // Orders 0 and 2 are used up, so 1, 3 and 4 become 0, 1 and 2. The line-up 4, 3, 1 that
    // remains turns into 2, 1, 0.
    EXPECT_THAT(Army().data.listOrderHeavyTanksInBattle, ElementsAre(2, 1, 0));
    EXPECT_THAT(ShownOrders(), ElementsAre(1, 0, 2));
    // The shown tanks point to the saved objects rather than to copies, so a change to one reaches
    // both lists.
    for (const auto& tank : Army().Tanks()) EXPECT_EQ(tank.data, Army().data.listHeavyTanksData[Index(tank.order)]);
    // Fusion raises the tier and keeps the level and the money spent. The reset below clears those
    // two and keeps the tier, which drops the mule behind the stronger kind again.
    EXPECT_THAT(*source, FieldsAre(kMule, 6, 3, true, ElementsAre(900, 0, 0)));

    Army().ResetTank(At(1));
    EXPECT_THAT(*source, FieldsAre(kMule, 0, 3, true, Each(Number())));
    EXPECT_THAT(ShownOrders(), ElementsAre(0, 1, 2));
    EXPECT_EQ(Army().GetHeavyTankStats(TankOrder{1}).hp, HeavyTanksStats::UpgradeTierStats(kMule, 3).hp);
}

TEST_F(ArmyGame, APulledRecordOutsideTheTablesKeepsTheRest) {
    BattleData pulled;
    pulled.SetupDefault();
    // Levels below and far above the valid range, next to a normal one and a locked one.
    pulled.listUpgradedSolidersLevel = {2, -1, -70, kLargest};
    pulled.listOrderSolidersInBattle = {1, 9, -5};
    for (const HeavyTankData& tank : {HeavyTankData{77, 4, 2}, {kMule, kLargest, 99}, {kMule, -3, -1}, {kMule, 5, 2}})
        pulled.listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(tank));
    // 3 and 1 are usable. 0 points to a tank of unknown kind, 40 and -1 to none, and the second 3
    // repeats the first.
    pulled.listOrderHeavyTanksInBattle = {3, 0, 40, -1, 3, 1};
    pulled.attackableZombie = 12;
    pulled.currentSteal = 400;
    pulled.radarLevel = kLargest;
    pulled.signalDatas.resize(1);
    pulled.signalDatas[0]->diffLevel = 9;
    Boot(fmt::format(R"({{"battleData": {}}})", ToJson(pulled).Dump()));

    const BattleData& data = Army().data;
    // The unknown tank is not shown but stays in the saved data, so the orders of the others do
    // not move.
    EXPECT_THAT(ShownOrders(), ElementsAre(1, 3, 2));
    EXPECT_THAT(data.listOrderHeavyTanksInBattle, ElementsAre(3, 1));
    // A tier of 99 is brought down to the highest, 15.
    EXPECT_EQ(data.listHeavyTanksData[1]->tier, 15);
    EXPECT_EQ(data.listOrderSolidersInBattle[1], BattleData::kEmptySlot);
    EXPECT_EQ(data.attackableZombie, 12);
    EXPECT_EQ(data.currentSteal, BattleDataManager::maxSteal);
    // The list of one signal is filled up to the usual six, and its level is limited to 2.
    ASSERT_THAT(data.signalDatas, SizeIs(6));
    EXPECT_EQ(data.signalDatas[0]->diffLevel, 2);
    EXPECT_GT(Army().GetSoliderStats(0).damage, tables.listSolidersStats[0].damage);
    EXPECT_EQ(Army().GetSoliderStats(1).damage, tables.listSolidersStats[1].damage);  // locked, and none the weaker
    EXPECT_FALSE(BattleDataManager::IsAllSoldierMaxLevel());
    Army().data.listUpgradedSolidersLevel.fill(tables.upgradeArmiesStats.upgradeSoldierStats.maxLevel);
    EXPECT_TRUE(BattleDataManager::IsAllSoldierMaxLevel());

    // Fusion still works beside the hidden tank: order 3 becomes 1 once 1 and 2 are used up, and
    // tank 77 remains at 0.
    Army().UpTierTank(At(3), At(1), At(2));
    EXPECT_EQ(data.listHeavyTanksData[0]->id, 77);
    EXPECT_THAT(data.listOrderHeavyTanksInBattle, ElementsAre(1));
}

TEST_F(ArmyGame, SignalsAreWonClaimedAndRaiseTheRadarOneLevelAtATime) {
    Boot();
    BattleData& data = Army().data;
    std::vector<SignalType> types;
    for (const auto& signal : data.signalDatas) types.push_back(signal->type);
    using enum SignalType;
    EXPECT_THAT(types, ElementsAre(Battle, Battle, Battle, Rescue, Rescue, Pvp));  // a new player's, kept

    // Ties the second signal to the chosen zombie, so a win there both marks it as done and counts
    // for the radar.
    data.signalDatas[1]->orderOnMap = BattleDataManager::currentSelectingZombieOrder = 7;
    for (int win = 0; win < 12; ++win) Army().CheckDoneSignal(SignalType::Battle);
    EXPECT_EQ(data.radarProcess, 12);
    EXPECT_THAT(Army().OrderSignalOnMap(SignalType::Battle), ElementsAre(testing::_, 7, testing::_));

    const auto won = Army().ChechHasSignal(SignalType::Battle, 7);
    ASSERT_TRUE(won && won->isDone);
    // A double tap on the same signal must cost one turn, not two: 50 becomes 49. A new signal
    // takes the free place, and the countdown of 180 seconds starts.
    for (int tap = 0; tap < 2; ++tap) Army().RemoveSignalDataOnRadar(won);
    EXPECT_THAT(std::tuple(data.signalDatas.size(), data.currentSignalTurn, data.currentSignalCd),
                FieldsAre(6u, 49, 180));

    // The first call raises the level, clears the progress and fills the turns. The second finds
    // no progress and changes nothing. The saved level starts at 0, so the message shows one more.
    Army().CheckAndUpRadarLevel();
    Army().CheckAndUpRadarLevel();
    EXPECT_THAT(std::tie(data.radarLevel, data.radarProcess, data.currentSignalTurn), FieldsAre(1, 0, 50));
    RunSeconds(0.5);
    EXPECT_TRUE(Sees(R"("Radar upgraded from level 1 to level 2!")"));
    // Each need is the one before it times 1.2, cut to a whole number: 12, 14.4 to 14, 16.8 to 16.
    // Cutting at each step matters, as 12 * 1.44 would give 17.
    for (const int needed : {12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62}) {
        EXPECT_EQ(BattleDataManager::TotalSignalLevelRadar(), needed);
        ++data.radarLevel;
    }
}

TEST_F(ArmyGame, FewTurnsThinTheRadarAYearAwayRedrawsItAndAResetStopsItsCountdowns) {
    Boot();
    const BattleData& data = Army().data;
    // 48 of the 50 turns are used, and the radar does not show more signals than there are turns
    // left.
    for (int claim = 0; claim < 48; ++claim) Army().RemoveSignalDataOnRadar(data.signalDatas[0]);
    Army().stealDataControl.RemoveTurn();
    EXPECT_THAT(data.signalDatas, SizeIs(2));
    for (int claim = 0; claim < 2; ++claim) Army().RemoveSignalDataOnRadar(data.signalDatas[0]);
    EXPECT_THAT(data.signalDatas, IsEmpty());

    // A turn returns after 180 seconds, so 400 seconds bring two, and with them two signals.
    Away(400);
    RunSeconds(1);
    ASSERT_THAT(data.signalDatas, SizeIs(2));
    data.signalDatas[0]->isDone = true;
    Away(kYear);
    RunSeconds(1);
    EXPECT_THAT(std::tuple(data.signalDatas.size(), data.currentSignalTurn, data.currentSteal), FieldsAre(6u, 50, 10));
    // The signal marked as done is gone, so the long absence drew the radar afresh instead of just
    // adding to it.
    EXPECT_FALSE(data.signalDatas[0]->isDone);

    // These two calls start both countdowns. After the reset they must not go on running into the
    // new record, so both are still 0 five seconds later.
    Army().stealDataControl.RemoveTurn();
    Army().RemoveSignalDataOnRadar(data.signalDatas[0]);
    GameController::ResetLocalDataAndState();
    RunSeconds(5);
    // Taken again because the reset may have replaced the record that the earlier reference
    // belongs to.
    const BattleData& fresh = Army().data;
    EXPECT_THAT(std::tie(fresh.currentSteal, fresh.currentStealCd, fresh.currentSignalTurn, fresh.currentSignalCd),
                FieldsAre(10, 0, 50, 0));
}

TEST_F(ArmyGame, TheRadarLevelIsTheChanceOfAnSsrSignal) {
    Boot();
    const auto ssrIn1000 = [](int radarLevel) {
        Army().data.radarLevel = radarLevel;
        int count = 0;
        for (int i = 0; i < 1000; ++i) count += BattleDataManager::RandomSignalData()->diffLevel == 2 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(ssrIn1000(0), 0);
    // Level 10 means 10 percent, about 100 of 1000. The spread of such a count is near 10, so a
    // tolerance of 40 leaves chance little room to fail the test.
    EXPECT_NEAR(ssrIn1000(10), 100, 40);
}

TEST_F(ArmyGame, TheHighestDrawFallsInTheLastSlot) {
    Boot();
    constexpr std::uint64_t kTopSeed = 3747935;  // its first draw is the largest below 100
    Random::Seed(kTopSeed);
    EXPECT_EQ(BattleDataManager::RandomSignalData()->type, SignalType::Pvp);
    // Seeded again so that the tank draw gets the same highest value as the signal draw.
    Random::Seed(kTopSeed);
    EXPECT_EQ(tables.listHeavyTanksStats[Army().GetRandomIdTank()].rareLevel, 1);  // an SR, never an SSR
}

TEST_F(ArmyGame, AChosenRoundListsItsRewardsAndTakesItsEnergy) {
    Boot();
    // Replaces a round in the table, chooses it and returns the first three reward amounts. The 14
    // + 15 zombies bring 2 potions each, 58, which comes out as 60.
    const auto rewardsOf = [](int round, std::vector<int> packages) {
        tables.listRoundData[round] = {.listTurnData = {{.listZombies = {{.amount = 14}, {.amount = 15}}}},
                                       .rewardRoundIds = std::move(packages),
                                       .potionPerZombie = 2,
                                       .energy = 4};
        Army().UpdateRoundDetailOnChoiceZombie(round);
        const CardList& cards = Army().rewards;
        return std::array{cards[0]->coefficientValue, cards[1]->coefficientValue, cards[2]->coefficientValue};
    };
    tables.listPackageReward[0].listCurrencyCards[0].coefficientValue = 500;
    // The money in the package grows with the round: 500 * (4 + 1) = 2500. The third reward
    // follows the same rule with 100. Without a package the first stays 0.
    EXPECT_THAT(rewardsOf(4, {0}), ElementsAre(2500, 60, 500));
    EXPECT_FALSE(Army().CheckAvailableAttack());
    EXPECT_THAT(rewardsOf(1, {}), ElementsAre(0, 60, 200));
    EXPECT_THAT(rewardsOf(0, {0}), ElementsAre(500, 60, 100));
    EXPECT_TRUE(Army().CheckAvailableAttack());

    Army().levelOfDifficult = 2;
    const Number energy = UserAssetManager::Instance->Balance(CurrencyType::energy);
    // This call also takes the energy: the round's 4 times difficulty 2 + 1 is 12.
    EXPECT_TRUE(Army().CheckEnoughAssetToAttack());
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::energy), energy.Subtract(12));
    Army().SetNextRoundDetail();
    EXPECT_EQ(Army().RewardCoeff(), 5);

    const int last = static_cast<int>(tables.listRoundData.size()) - 1;
    Army().UpdateRoundDetailOnChoiceZombie(last);
    // There is no round after the last, so the choice stays where it is.
    Army().SetNextRoundDetail();
    EXPECT_THAT(std::tie(Army().zombieLevel, Army().levelOfDifficult), FieldsAre(last, 0));
    // Looks nine rounds ahead. From last - 8 that would be past the end of the table, so nothing
    // is listed.
    EXPECT_THAT(BattleDataManager::GetAttackableZombie(last - 9), ElementsAre(last));
    EXPECT_THAT(BattleDataManager::GetAttackableZombie(last - 8), IsEmpty());
}

}  // namespace
}  // namespace wk
