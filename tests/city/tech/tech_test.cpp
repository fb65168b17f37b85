/*
 * Tests tech cards and the clocks that TechDataManager keeps beside them: free spin turns and
 * reward pack cooldowns. Most tests use the signed-in economy fixture and move time in two ways,
 * RunSeconds for play and ComeBackAfter for an absence, because the two affect clocks differently.
 * The last test boots the whole game, since it needs the chat and the daily mission.
 */
#include <set>

#include "chat/connection/chat_message.hpp"
#include "chat/connection/photon_chat_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/economy_fixture.hpp"
#include "support/game_test.hpp"
#include "ui/data/normal_card.hpp"

namespace wk {
namespace {

using enum LevelCard;
using testing::ElementsAre;

class Tech : public EconomyTest {
protected:
    // The two references below are bound before this body runs, so the managers must exist before
    // signing in. Tests go on using them after Restart, which relies on the same manager objects
    // staying in place.
    Tech() { SignIn(); }

    static void Grant(LevelCard level, float value, int time, CardTechType type = CardTechType::decreaseFactoryTime) {
        TechCard(level, value, time, type).AchiveCard(1, {});
    }
    static float Speed() { return BuffManager::IncreaseFactorySpeed.GetBuffTotal(); }
    void SetAutomatic(bool isOn) const { PlayerPrefsManager::SetAutoRunCard(Index(speed.techType), isOn); }

    TechDataManager& tech = *TechDataManager::Instance;
    RunTechTypeManager& speed = tech.EngineOf(CardTechType::decreaseFactoryTime);
};

// The upper bound is excluded: {10, 20} draws 10 to 19. Times are cut down to multiples of 30, so
// {600, 1800} gives 600 to 1770, which is 1170 / 30 + 1 = 40 different ones; with 2000 draws,
// missing one is very unlikely.
TEST(TechCardStats, DrawsBelowTheMaximumAndInHalfMinutes) {
    const TechCardStats row{.coeffCommonValue = {10, 20},
                            .coeffRareValue = {7, 7},
                            .timeCommonValue = {600, 1800},
                            .timeRareValue = {100, 110}};
    std::set<int> values, times;
    for (int i = 0; i < 2000; ++i) {
        const auto [value, time] = row.GetRandomStats(COMMON);
        values.insert(value);
        times.insert(time);
    }
    EXPECT_EQ(std::tuple(*values.begin(), *values.rbegin()), std::tuple(10, 19));
    EXPECT_EQ(std::tuple(*times.begin(), *times.rbegin(), times.size()), std::tuple(600, 1770, 40u));
    // Equal bounds give that value instead of failing on an empty range. Any time from 100 to 109
    // is cut to 90, which may lie below the row's own minimum.
    EXPECT_EQ(row.GetRandomStats(RARE), std::pair(7, 90));
}

TEST_F(Tech, StoredCardsRunOneAfterAnotherTheBestFirst) {
    SetAutomatic(false);
    Grant(COMMON, 20, 60);
    Grant(COMMON, 30, 30);
    Grant(COMMON, 20, 90);
    EXPECT_EQ(Speed(), 0);
    SetAutomatic(true);
    Restart();
    // The higher value goes first although it is the shortest; between the two cards of 20, the
    // longer one does. The store was filled in another order so that this shows.
    for (const auto& [value, time] : {std::pair{30, 30}, {20, 90}, {20, 60}}) {
        EXPECT_EQ(Speed(), ToFloat(value));
        ASSERT_EQ(tech.data.listCurrentTech.at(0)->time, time);
        RunSeconds(ToFloat(time));
    }
    EXPECT_EQ(Speed(), 0);
    EXPECT_TRUE(tech.data.listCurrentTech.empty());
    EXPECT_TRUE(tech.data.listCardBuffStore.empty());
}

TEST_F(Tech, EachRarityHasOneSlotAndAVeryRareCardWaitsForTheHand) {
    Grant(COMMON, 30, 600);
    Grant(RARE, 20, 60);
    Grant(VERYRARE, 25, 600);
    Grant(COMMON, 35, 600);
    // This is the second common card, which finds its slot taken. The total stays at 30 + 20, and
    // only the very rare slot is still useable.
    speed.UseCard(speed.listStoredTechCards[1]);
    EXPECT_EQ(Speed(), 50);
    EXPECT_THAT(speed.isUseable, ElementsAre(false, false, true));

    speed.UseCard(speed.listStoredTechCards[0]);
    EXPECT_EQ(speed.runningLevelMax, Index(VERYRARE));
    std::vector<int> shown;
    speed.onMinTimeRun.AddUnowned([&](int seconds) { shown.push_back(seconds); });
    RunSeconds(1);
    speed.StopCard(Index(RARE));
    // Stopping an empty slot must do nothing.
    speed.StopCard(Index(RARE));
    RunSeconds(1);
    // The shortest remaining time is reported: 59 of the rare card's 60, then, with that card
    // stopped, 598 of the common card's 600.
    EXPECT_THAT(shown, ElementsAre(59, 598));
    BuffManager::IncreaseFactorySpeed.SetBuffValue("House", 5);
    // 30 + 25 from the running cards; the 5 from another source belongs to the buff but not to the
    // engine's total.
    EXPECT_EQ(speed.RunningTotal(), 55);
}

TEST_F(Tech, GoldCardsMultiply) {
    Grant(COMMON, 2, 30, CardTechType::multipleGold);
    Grant(RARE, 1.5f, 60, CardTechType::multipleGold);
    // 2 * 1.5 = 3, then 1.5 once the first card ends, then 1, which is the neutral value for a
    // product.
    for (const float total : {3.0f, 1.5f, 1.0f}) {
        EXPECT_EQ(BuffManager::MultipleMinedGoldFactory.GetBuffTotal(), total);
        RunSeconds(30);
    }
}

TEST_F(Tech, RunningCardResumesWhereItWasSaved) {
    Grant(RARE, 20, 150);
    RunSeconds(25);
    Restart();
    // Absence does not use up a card: of 150 seconds, 25 are played, 5000 away cost nothing, and
    // 125 remain.
    ComeBackAfter(5000);
    RunSeconds(124.5f);
    EXPECT_EQ(Speed(), 20);
    RunSeconds(0.5f);
    EXPECT_EQ(Speed(), 0);
}

TEST_F(Tech, NoCardOrCountdownOutlivesAReset) {
    Grant(COMMON, 30, 30);
    Grant(COMMON, 20, 600);
    tech.DecreaseSpinTurn(5);
    tech.data.cdPackageVR = {100, 100};
    tech.CoolDownVideoRewardPack(1);
    GameController::ResetLocalDataAndState();
    // Longer than the first card's 30 seconds, so a surviving countdown would have ended it and
    // started the stored one.
    RunSeconds(40);
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(speed.RunningCardNumber(), 0);
    EXPECT_TRUE(tech.data.listCurrentTech.empty());
    EXPECT_EQ(tech.data.cooldownSpinMachineTime, 900);
    EXPECT_THAT(tech.data.cdPackageVR, ElementsAre(0, 0));
}

TEST_F(Tech, AnAbsenceEarnsFreeTurns) {
    const struct {
        int turns, cooldown, away, turnsAfter, cooldownAfter;
    } cases[] = {{25, 300, 2000, 27, 100},
                 {28, 300, 2000, 30, 900},
                 {0, 5000, 899, 0, 1},
                 {0, 900, 365 * 86400, 30, 900},
                 {150, 300, 2000, 150, 300}};
    for (const auto& row : cases) {
        tech.data.freeTurnsToSpin = row.turns;
        tech.data.cooldownSpinMachineTime = row.cooldown;
        ComeBackAfter(row.away);
        if (row.turnsAfter >= 30) RunSeconds(2);  // the countdown of the row before must have stopped
        EXPECT_EQ(tech.data.freeTurnsToSpin, row.turnsAfter);
        EXPECT_EQ(tech.data.cooldownSpinMachineTime, row.cooldownAfter);
    }
}

TEST_F(Tech, TurnsAreCappedBeforeTheyAreAnnouncedAndRegrowOnlyBelowThirty) {
    std::vector<int> announced;
    TechDataManager::OnChangeSpinTurn.Add(&tech, [&] { announced.push_back(tech.data.freeTurnsToSpin); });
    tech.data.freeTurnsToSpin = 10;
    NormalCard(COMMON, 125, CardNormalType::freeSpinTurn).AchiveCard(2, {});
    tech.DecreaseSpinTurn(168);
    RunSeconds(900);
    tech.DecreaseSpinTurn(4);
    RunSeconds(3 * 900);
    // 10 + 2 * 125 is capped to 200 before listeners hear of it. At 32 a full cooldown brings
    // nothing; from 28 the turns grow to 30, and the third cooldown adds none.
    EXPECT_THAT(announced, ElementsAre(200, 32, 28, 29, 30));
}

TEST_F(Tech, PackCooldownThatEndsDuringAPauseStaysOver) {
    std::vector<int> ended;
    TechDataManager::OnVideoRewardClockChange.Add(&tech, [&](int pack, bool isRunning) {
        if (!isRunning) ended.push_back(pack);
    });
    tech.data.cdPackageVR = {100, 500};
    tech.CoolDownVideoRewardPack(0);
    tech.CoolDownVideoRewardPack(1);
    ComeBackAfter(200);
    RunSeconds(2);
    // 200 seconds away end the first pack and leave the second 300, less the 2 then played. The
    // end is announced once, not again when play resumes.
    EXPECT_THAT(tech.data.cdPackageVR, ElementsAre(0, 298));
    EXPECT_THAT(ended, ElementsAre(0));
}

class TechInTheCity : public GameTest {
protected:
    std::vector<std::string> heard;  // on the chat
};

TEST_F(TechInTheCity, OnlyAVeryRareCardIsAnnouncedAndAFreeTurnCardCountsInFull) {
    Boot(R"({"mainMissionData": {"currentMainMissionChapter": 6}, "techsData": {"freeTurnsToSpin": 10}})");
    PhotonChatManager::ConnectChat();
    RunSeconds(1);
    PhotonChatManager::OnGetMessages.Add(PhotonChatManager::Instance.Get(), [this](const auto&, const auto& all) {
        for (const auto& received : all) heard.push_back(chat_wire::ComposeMess(received.message));
    });
    for (const LevelCard level : {COMMON, RARE, VERYRARE})
        TechCard(level, 15, 600, CardTechType::increaseDiamondValue).AchiveCard(1, {});

    DailyMissionData& daily = MissionDataManager::Instance->dailyData;
    daily.currentDailyMissionType = Index(DailyMissionName::earnFreeSpin);
    daily.currentDailyMissionValue = 0;
    NormalCard(COMMON, 125, CardNormalType::freeSpinTurn).AchiveCard(2, {});
    RunSeconds(1);
    // Three cards were gained and one message came, carrying the value 15 and the 600 seconds.
    EXPECT_THAT(heard, ElementsAre(testing::EndsWith("|4-15-600")));
    EXPECT_EQ(TechDataManager::Instance->data.freeTurnsToSpin, 200);
    // The mission counts the 250 turns the card gave, although the stock stopped at 200.
    EXPECT_EQ(daily.currentDailyMissionValue, 250);
}

}  // namespace
}  // namespace wk
