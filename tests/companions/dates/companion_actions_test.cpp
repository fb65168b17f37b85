/*
 * Runs the companion actions (dates, gifts and collecting) in a booted game and compares what they
 * move: diamonds, date turns, stock, experience, mission progress and the actions told to
 * listeners. Check reports whether an action would be refused, and Execute carries it out or
 * leaves everything as it was. The fixture hands out the scout and the hearts through the manager
 * rather than through actions, so the tests start from known numbers. The last test turns to the
 * order in which the companions are listed.
 */
#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/collection/collect_beauty.hpp"
#include "companions/dates/finish_date.hpp"
#include "companions/dates/start_date.hpp"
#include "companions/gifts/give_beauty_gifts.hpp"
#include "companions/scene/sort_beauty.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum CardBeautyGiftType;
using Status = BeautyDataManager::Status;

constexpr int kScout = 4;        // unlocked from the start
constexpr int kMedic = 0;        // from level 1
constexpr int kCook = 6;         // from level 4
constexpr int kDateMission = 6;  // of chapter 6
constexpr int kGiftMission = 7;

// A player at level 3 in chapter 6 with 150 diamonds, who owns the scout and has 12 red hearts.
class CompanionActions : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"mainMissionData": {"currentMainMissionChapter": 6}, "userAssetData": {"level": 2,
                 "listCurrency": {"1": 150}}})");
        Manager().AddBeauty(kScout);
        Manager().AddBeautyGift(redHeart, 12);
        // Subscribed last, so that told holds only what the test itself sets off.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    // The listener writes into this fixture, so it has to be gone before the fixture is.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static BeautyDataManager& Manager() { return *BeautyDataManager::Instance; }
    // Dereferences the lookup, so it needs the scout to be owned, which SetUp sees to.
    static BeautyData& Scout() { return *Manager().data.GetBeauty(kScout); }
    static int Diamonds() {
        return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)].IntValue();
    }
    // Progress is indexed by a mission's place in the current chapter, so the two mission
    // constants fit only while Boot puts the player in chapter 6.
    static int Mission(int order) { return MissionDataManager::Instance->mainData.currentMainMissionValue[order]; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(CompanionActions, DatesAreCountedWhenTheyStartAndRewardedWhenTheBarFills) {
    // A date with a chosen companion costs 100 diamonds and no turn; the one without an id below
    // costs a turn and no diamonds.
    EXPECT_EQ(Execute(StartDate{kScout}), kScout);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Manager().turnDataControl.CurrentTurn(), 10);
    EXPECT_EQ(Execute(StartDate{}), kScout);  // the only one owned
    EXPECT_EQ(Manager().data.randomDate, 9);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Mission(kDateMission), 2);
    EXPECT_EQ(Scout().currentExp.IntValue(), 0);  // a date left early gives nothing

    Execute(FinishDate{kScout});
    EXPECT_EQ(std::pair(Scout().level, Scout().currentExp.IntValue()), std::pair(1, 50));
    // Stops the test on a wrong count, since the lines below index into told.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(std::tuple(told[0].kind, told[0].detail, told[0].amount),
              std::tuple(PlayerActionKind::dateBeauty, kScout, 0));
    // The amount tells the two dates apart: 0 for the chosen companion, 1 for the random one.
    EXPECT_EQ(told[1].amount, 1);
    EXPECT_EQ(told[2].kind, PlayerActionKind::finishDate);
}

TEST_F(CompanionActions, GiftsComeFromTheStockOrOneAtATimeForDiamonds) {
    Execute(GiveBeautyGifts{.id = kScout, .gift = redHeart, .amount = 11});  // 50 each
    EXPECT_EQ(Manager().data.GetItemAmount(redHeart), 1);
    // 11 hearts make 550: the first level takes 150 and 400 are left over.
    EXPECT_EQ(std::pair(Scout().level, Scout().currentExp.IntValue()), std::pair(1, 400));
    Execute(GiveBeautyGifts{.id = kScout, .gift = sapphire, .isBought = true});  // 300 for 25 diamonds
    EXPECT_EQ(Diamonds(), 125);
    // A bought gift goes straight to her without staying in the stock.
    EXPECT_EQ(Manager().data.GetItemAmount(sapphire), 0);
    // 400 + 300 = 700, of which the second level takes 600.
    EXPECT_EQ(std::pair(Scout().level, Scout().currentExp.IntValue()), std::pair(2, 100));
    // Gifts count by the piece, 11 + 1; the hearts that SetUp put in the stock do not count.
    EXPECT_EQ(Mission(kGiftMission), 12);
}

TEST_F(CompanionActions, RefusalsChangeNothing) {
    Manager().turnDataControl.SetCurrentTurn(0);
    // One diamond short of the price of a chosen date.
    UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)] = 99;
    const struct {
        std::function<Refusal()> check;
        Refusal::Kind refusal;
    } cases[] = {
        {[] { return Check(StartDate{kMedic}); }, Refusal::locked},  // not hers to date
        {[] { return Check(StartDate{kScout}); }, Refusal::shortage},
        {[] { return Check(StartDate{}); }, Refusal::busy},  // no turn left
        {[] { return Check(GiveBeautyGifts{.id = kScout, .gift = redHeart, .amount = 13}); }, Refusal::locked},
        {[] { return Check(GiveBeautyGifts{.id = kScout, .gift = diamond, .isBought = true}); }, Refusal::shortage},
        {[] { return Check(CollectBeauty{kScout}); }, Refusal::locked},  // owned already
        {[] { return Check(CollectBeauty{kCook}); }, Refusal::locked},   // above the player's level
        {[] { return Check(CollectBeauty{kMedic}); }, Refusal::none},
    };
    for (const auto& [check, refusal] : cases) EXPECT_EQ(check().kind, refusal);

    // The refused actions are now carried out for real, to show that Execute refuses them too.
    // Collecting the medic is left out, as it would succeed.
    EXPECT_EQ(Execute(StartDate{}), std::nullopt);
    EXPECT_EQ(Execute(StartDate{kScout}), std::nullopt);
    Execute(GiveBeautyGifts{.id = kScout, .gift = diamond, .isBought = true});
    Execute(GiveBeautyGifts{.id = kScout, .gift = redHeart, .amount = 13});
    Execute(CollectBeauty{kCook});
    EXPECT_EQ(Diamonds(), 99);
    EXPECT_EQ(Manager().data.listBeauties.size(), 1u);
    EXPECT_EQ(Manager().data.GetItemAmount(redHeart), 12);
    EXPECT_EQ(Scout().currentExp.IntValue(), 0);
    EXPECT_TRUE(told.empty());
}

TEST_F(CompanionActions, TheListLeadsWithTheClosestOwnedThenThoseToBeHadThenTheLocked) {
    Execute(CollectBeauty{kMedic});
    Manager().AddBeauty(16);
    Manager().AddExpForBeauty(*Manager().data.GetBeauty(16), 100);
    Manager().AddExpForBeauty(*Manager().data.GetBeauty(kMedic), 100);
    Manager().AddExpForBeauty(Scout(), 20);
    Manager().AddBeauty(kCook);  // owned, but locked at this level
    EXPECT_EQ(Manager().GetBeautyStatus(kCook), Status::Locked);

    std::vector<int> ids{kCook, 22, kScout, 16, 25, kMedic, 3};
    std::ranges::sort(ids, ISortBeauty{});
    // Among the owned, 100 experience goes before the scout's 20. 16 and the medic (0) tie, and
    // the higher id leads, as with 25 before 22 and 6 before 3. The cook is placed by her Locked
    // status, so owning her does not lift her above 25 and 22.
    EXPECT_EQ(ids, (std::vector<int>{16, kMedic, kScout, 25, 22, kCook, 3}));
}

}  // namespace
}  // namespace wk
