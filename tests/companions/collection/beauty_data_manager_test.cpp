/*
 * Tests how companions are gained and grow: through cards, gifts and counters that award one when
 * a threshold is reached. An award takes several steps, as the counter opens a dialog, closing it
 * reveals a card, and claiming the card clears the way for the next. Several tests therefore press
 * keys or close dialogs in awkward orders and check that nothing is lost or given twice. The rest
 * cover the collection gallery, damaged records and the refill of date turns.
 */
#include "companions/collection/beauty_data_manager.hpp"

#include <numeric>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "companions/avatars/beauty_ava_view_dialog.hpp"
#include "companions/data/beauty_card.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

using Status = BeautyDataManager::Status;
using Process = GetBeautyProcess;
using enum CardBeautyGiftType;

// Ids run from 0 to 42, so this number is also the first id outside the table.
constexpr int kCompanionCount = 43;
constexpr int kScout = 4;  // unlocked from the start; 2% of tank attack, and 2% more for each level and tier
constexpr int kCook = 6;   // unlocked at level 4

class Companions : public GameTest {
protected:
    static BeautyDataManager& Manager() { return *BeautyDataManager::Instance; }
    static BeautiesData& Data() { return Manager().data; }
    // Valid only while the scout is in the collection, as the lookup is dereferenced unchecked.
    static BeautyData& Scout() { return *Data().GetBeauty(kScout); }
    static float ScoutBuff() { return BuffManager::IncreaseTankAttack.GetBuffValue("Briska"); }
    static void SetPlayerLevel(int level) { UserAssetManager::Instance->data.level = level; }

    // Raising a counter and checking it are separate calls; the check is what can open an award.
    static void Advance(int order, int value) {
        Manager().ChangeBeautyProcessValue(order, value);
        Manager().CheckBeautyProcess(order);
    }

    bool CloseAward() { return Play("wait 1\ntap BeautyAvaViewDialog/footer/btn\nwait 1"); }
    // Gives false without touching anything when no card is showing, which lets a test use it as a
    // loop condition.
    bool ClaimCard() { return GetCardPanel::Instance->IsShowing() && Play("wait 2\ntap 620 300\nwait 1"); }
};

TEST_F(Companions, ASecondCardBringsATierAndFiveLevels) {
    Boot();
    int levelUps = 0, levelChanges = 0;
    BeautyDataManager::OnBeautyLevelUp.Add(&Manager(), [&](const BeautyData&) { ++levelUps; });
    BeautyDataManager::OnBeautyLevelChange.Add(&Manager(), [&](const BeautyData&) { ++levelChanges; });

    BeautyCard(kScout).AchiveCard(2, {});
    // Two copies in one card still count as a first gain: the buff is the bare 2, with no tier or
    // level added.
    EXPECT_EQ(ScoutBuff(), 2);
    BeautyCard(kScout).AchiveCard(1, {});
    EXPECT_EQ(Data().listBeauties.size(), 1u);
    EXPECT_EQ(std::tuple(Scout().tier, Scout().level, Scout().currentExp.IntValue()), std::tuple(1, 5, 1750));
    // Five levels gained at once are five level-ups but a single level change.
    EXPECT_EQ(std::pair(levelUps, levelChanges), std::pair(5, 1));
    // 2 at the start, and 2 for each of five levels and one tier: 2 + 2 * 6 = 14.
    EXPECT_EQ(ScoutBuff(), 14);

    // Level 5 needs 5400: 1750 + 3649 = 5399 falls one short, and one more point raises the level
    // and leaves 0.
    for (const auto [gain, level, exp] : {std::tuple{3649, 5, 5399}, {1, 6, 0}}) {
        Manager().AddExpForBeauty(Scout(), gain);
        EXPECT_EQ(std::pair(Scout().level, Scout().currentExp.IntValue()), std::pair(level, exp));
    }
}

TEST_F(Companions, GiftsComeFromCardsAndLeaveTheStockOnlyWhenThereAreEnough) {
    Boot(R"({"mainMissionData": {"currentMainMissionChapter": 6}})");
    Manager().AddBeauty(kScout);
    BeautyGiftCard card(LevelCard::COMMON, 3, redHeart);
    card.InCreaseCardValue(0.5f);
    card.AchiveCard(2, {});
    // The stock holds 4, so a request for 5 is refused whole instead of using what there is; nor
    // is there a sapphire to take.
    Manager().UseBeautyGiftInStore(Scout(), redHeart, 5);
    Manager().UseBeautyGiftInStore(Scout(), sapphire, 1);
    EXPECT_EQ(Data().GetItemAmount(redHeart), 4);

    Manager().UseBeautyGiftInStore(Scout(), redHeart, 4);  // 50 each
    EXPECT_TRUE(Data().listBeautyGifts.empty());
    Manager().UseBeautyGift(Scout(), sapphire, 1);  // 300
    // 4 * 50 + 300 = 500, of which the first level takes 150. UseBeautyGift, unlike the call
    // before it, needs no stock.
    EXPECT_EQ(std::pair(Scout().level, Scout().currentExp.IntValue()), std::pair(1, 350));
    // Counts gifts actually given, 4 + 1; the two refused requests add nothing.
    EXPECT_EQ(MissionDataManager::Instance->mainData.currentMainMissionValue[7], 5);

    // A robbery hands in its running total, which it then resets and adds to.
    Number loot = 2;
    Manager().AddBeautyGift(diamond, loot);
    loot.Reset();
    loot.AddNumberSelf(3);
    Manager().AddBeautyGift(diamond, loot);
    loot.Reset();
    // 2 + 3, which holds only if the stock keeps an amount of its own and does not share the
    // caller's.
    EXPECT_EQ(Data().GetItemAmount(diamond), 5);
}

TEST_F(Companions, ACounterAwardsOnceForEachThresholdHoweverOftenItIsChecked) {
    Boot();
    constexpr int kFood = Process::kBoughtHouseResources;
    Advance(kFood, 450000);
    EXPECT_FALSE(Dialog::Instance->isOpenDialog) << "everybody it could award is locked";

    SetPlayerLevel(4);
    MainMenuControl::OnInitScene();
    // A second check right after the scene's start must not stack another award, which is why no
    // dialog is open after the first is closed.
    Manager().CheckBeautyProcess(kFood);
    ASSERT_TRUE(CloseAward());
    EXPECT_FALSE(Dialog::Instance->isOpenDialog);
    // One award costs 200000, so 450000 pays for two and leaves 50000. The first is closed by the
    // footer button and the second by the close button, since both must reveal the card.
    EXPECT_EQ(Data().process.GetProcessValue(kFood), 250000);
    ASSERT_TRUE(ClaimCard());

    ASSERT_TRUE(Play("tap BeautyAvaViewDialog/closeBtn\nwait 1"));
    ASSERT_TRUE(ClaimCard());
    EXPECT_FALSE(Dialog::Instance->isOpenDialog);
    EXPECT_EQ(Data().process.GetProcessValue(kFood), 50000);
    // The first award brought the cook herself and the second raised her tier.
    EXPECT_EQ(Data().GetBeauty(kCook)->tier, 1);
}

TEST_F(Companions, AnAwardBeneathAChaptersRewardLetsTheChapterEnd) {
    Boot(R"({"userAssetData": {"level": 44}, "beautyData": {"process": {"killZombieBattle": 20}},
             "tutorialData": {"listDoneTut": ["Language_Region"]},
             "mainMissionData": {"currentMainMissionChapter": 6,
                                 "isGetMainMissionReward": [true, true, true, true, true, true, true, true]}})");
    // The second press comes before the first dialog has shrunk, so both rewards reach the reveal together.
    ASSERT_TRUE(Play("until \"Chapter complete!\"\nwait 1\nback\nback\nwait 1"));
    // The condition does the work: it claims cards until none is showing, however many the two
    // rewards brought.
    while (ClaimCard()) {
    }
    EXPECT_EQ(MissionDataManager::Instance->mainData.currentMainMissionChapter, 7);
    EXPECT_EQ(Data().listBeauties.size(), 1u);
}

TEST_F(Companions, TheBackKeyLeavesAnAwardThatIsHiddenByACard) {
    Boot();
    // Shown before the award, so that the dialog opens underneath it and the back key meets the
    // card first.
    GetCardPanel::Instance->ShowCard(std::make_shared<BeautyCard>(kCook));
    Advance(Process::kKillZombieBattle, 20);
    Play("wait 1\nback\nwait 1");
    EXPECT_TRUE(Dialog::Instance->isOpenDialog);
}

// A close-all runs both award dialogs' endings at once: the second card waits behind the first, and neither is lost.
TEST_F(Companions, StackedAwardsClosedAllAtOnceAreBothRevealed) {
    Boot();
    SetPlayerLevel(99);
    // Each counter is raised by exactly its own threshold, so it must end at 0, with the price
    // taken once.
    for (const int order : {Process::kTechSpined, Process::kKillZombieBattle})
        Advance(order, BeautyDataManager::ownConditionValues[order]);
    ASSERT_TRUE(Play("wait 1"));
    Dialog::Instance->CloseAllCurrentDialogs();
    for (int claimed = 0; claimed < 2; ++claimed) ASSERT_TRUE(ClaimCard()) << claimed;
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    EXPECT_EQ(Data().listBeauties.size(), 2u);
    for (const int order : {Process::kTechSpined, Process::kKillZombieBattle})
        EXPECT_EQ(Data().process.GetProcessValue(order), 0) << order;
}

TEST_F(Companions, AnAwardDoesNotCarryOverIntoANewGame) {
    Boot();
    Advance(Process::kKillZombieBattle, 20);
    ASSERT_TRUE(Dialog::Instance->isOpenDialog);
    // The reset comes while the award is still open, so closing the dialog afterwards must not
    // reveal a card from the old game.
    GameController::ResetLocalDataAndState();
    Dialog::Instance->CloseAllCurrentDialogs();
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
}

TEST_F(Companions, TheAwardDialogTakesASecondRowFromTheSeventhCandidate) {
    Boot();
    BeautyAvaViewDialog& dialog = *Dialog::GetBeautyAvaViewDialogI;
    // The pairs sit on both sides of the change, at 6 and 7, and 14 shows that the taller panel
    // grows no further up to there.
    for (const auto [count, height] : {std::pair{1, 700}, {6, 700}, {7, 850}, {14, 850}}) {
        std::vector<int> ids(count);
        std::iota(ids.begin(), ids.end(), 0);
        dialog.SetupDialog(ids);
        EXPECT_EQ(dialog.panel->placement.sizeDelta.y, height) << count;
    }
}

TEST_F(Companions, ALockedTileNamesHerLevelAndAnUnlockedOneOffersHerCard) {
    options.galleryPage = "companions";
    Boot();
    ASSERT_TRUE(Play("tap tile29/avaBtn\nuntil \"Unlocks at level 18\""));
    ASSERT_TRUE(Play("tap tile4/avaBtn\nwait 2\ntap declineBtn\nwait 1"));
    // Declining must leave her out of the collection, so that the same tile can offer her again.
    EXPECT_TRUE(Data().listBeauties.empty());
    ASSERT_TRUE(Play("tap tile4/avaBtn\nwait 2\ntap collectBtn\nwait 1"));
    EXPECT_EQ(Manager().GetBeautyStatus(kScout), Status::Owned);
}

TEST_F(Companions, TheCountersCanAwardEverybodyAndTheOfferPrefersSomebodyNew) {
    Boot();
    // Below every unlock level there is nobody to offer, and the result is empty.
    SetPlayerLevel(-1);
    EXPECT_FALSE(Manager().RandomBestBeauty());
    SetPlayerLevel(99);
    for (int order = 0; order < Process::kCounterCount; ++order) {
        // The collection must still lack somebody before each counter's group is added, and be
        // full after the last. While anyone is missing the offer must be somebody not yet owned;
        // afterwards it falls back to an owned one.
        EXPECT_FALSE(Manager().IsFullBeauty());
        EXPECT_EQ(Manager().GetBeautyStatus(*Manager().RandomBestBeauty()), Status::Unlocked);
        for (const int id : BeautyDataManager::ListIdInProcess(order)) Manager().AddBeauty(id);
    }
    EXPECT_TRUE(Manager().IsFullBeauty());
    EXPECT_EQ(Manager().GetBeautyStatus(*Manager().RandomBestBeauty()), Status::Owned);
}

TEST_F(Companions, APulledRecordOutsideTheTablesKeepsWhatItHolds) {
    Boot(R"({"beautyData": {"randomDate": 500, "listBeauties": [
        {"id": 43, "skinId": 0, "level": 1, "currentExp": {"listData": [0]}, "tier": 0},
        {"id": -2, "skinId": 0, "level": 1, "currentExp": {"listData": [0]}, "tier": 0},
        {"id": 4, "skinId": 0, "level": -7, "currentExp": {"listData": [0]}, "tier": 1},
        {"id": 6, "skinId": 0, "level": 2147483647, "currentExp": {"listData": [0]}, "tier": 2147483647}]}})");
    // The level of -7 counts as 0, so the buff is 2 + 2 for the one tier.
    EXPECT_EQ(ScoutBuff(), 4);
    EXPECT_EQ(Manager().GetBeautyStatus(kCook), Status::Locked);
    EXPECT_GT(BuffManager::IncreaseDailyMissionReward.GetBuffValue("Marisel"), 0) << "a locked companion still helps";
    // 500 date turns are cut to the maximum of 10.
    EXPECT_EQ(Data().randomDate, 10);

    for (const int id : {kCompanionCount, 900, kScout, kCook}) Manager().AddBeauty(id);
    // The two entries with ids outside the table are kept, not dropped, and adding unknown ids
    // makes no new ones.
    EXPECT_EQ(Data().listBeauties.size(), 4u);
    EXPECT_EQ(Scout().level, 5);
    // Another tier on top of the largest int must not wrap round to a negative one.
    EXPECT_GT(Data().GetBeauty(kCook)->tier, 0);
}

TEST_F(Companions, DateTurnsRefillInPlayAndWhileAway) {
    Boot();
    const auto turns = [] { return std::pair(Data().randomDate, Data().randomDateTime); };
    for (int i = 0; i < 3; ++i) Manager().turnDataControl.RemoveTurn();
    // Three turns spent at once start a single clock of 300 seconds.
    EXPECT_EQ(turns(), std::pair(7, 300));
    RunSeconds(10.5);
    EXPECT_EQ(turns(), std::pair(7, 290));

    // Of 400 seconds away, 290 finish one turn and 110 go into the next, leaving 190. After a year
    // the turns stop at 10 and the clock rests at 0.
    for (const auto [away, after] : {std::pair{400, std::pair(8, 190)}, {365 * 86400, {10, 0}}}) {
        WorldClockManager::offlineSecond = away;
        GameController::OnBackToTheGame();
        EXPECT_EQ(turns(), after);
    }
}

}  // namespace
}  // namespace wk
