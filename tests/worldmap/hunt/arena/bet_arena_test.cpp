#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "engine/platform/device.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_panel.hpp"
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

using namespace std::chrono;
using Arena = ZombieHuntBetArenaControl;

Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
int Amount(CurrencyType type) { return Purse(type).IntValue(); }
ZombieHuntCanvasUI& Canvas() { return *ZombieHuntCanvasUI::Instance; }
BetOption& Option(int i) { return ZombieHuntBetPanel::Instance->betOptions[static_cast<std::size_t>(i)]; }
BetOptionStatus Status(int i) { return Arena::Instance->betOptionStatus[static_cast<std::size_t>(i)]; }

// The server's clock reads `now` from this frame on.
void SetServerTime(DateTime now) {
    WorldClockManager::startOnlineTime = Date::ConvertToDate(now);
    WorldClockManager::startOfflineTime = Device::Uptime();
}

// The yard with a player of 1000 gold, 500 diamonds, 300 potions and 100 energy, at the start panel.
class HuntArena : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"userAssetData": {"listCurrency": {"0": 1000, "1": 500, "2": 300, "3": 100}}})");
        LoadSceneManager::LoadScene(SceneName::ZombieHunt, false);
        ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::ZombieHunt; }));
        ASSERT_TRUE(session->RunFor(10, [] { return ZombieHuntSceneControl::isHunting; }));
        // No point of energy comes back while the test runs.
        UserAssetManager::Instance->data.energyTime = UserAssetManager::energyTimeCd;
        Purse(CurrencyType::energy) = 100;
        ZombieHuntSceneControl::Instance->InitGame(false);
        RunSeconds(1);
        ASSERT_FALSE(ZombieHuntSceneControl::isHunting);
    }

    void OpenArena(DateTime now) {
        SetServerTime(now);
        Arena::Instance->InitTime();
        ASSERT_TRUE(Tap("betArenaBtn"));
        RunSeconds(2);
        ASSERT_TRUE(Canvas().betPanel->IsActiveInHierarchy());
    }

    // The player shoots every head, and wins.
    static void WinMatch() {
        for (HuntedZombieControl* zombie : ZombieHuntWorldSpace::Instance->ZombiesInPlay())
            if (!zombie->IsDead()) zombie->OnHitHead(true);
    }
    // What a win pays may raise the player's level, whose greeting covers the yard.
    void DismissLevelUp() {
        if (Sees("LevelUp/lockInputPanel/okBtn")) ASSERT_TRUE(Tap("LevelUp/lockInputPanel/okBtn"));
        RunSeconds(1);
    }
};

TEST_F(HuntArena, AtTheClosingSecondTheButtonGreysAndCountsToTheNextOpening) {
    SetServerTime(sys_days(2026y / 3 / 4) + 6h + 59min + 58s);
    Arena::Instance->InitTime();
    ChangeTextLanguageControl& line = *Canvas().timeBetText;
    EXPECT_EQ(line.key, "until end event");
    EXPECT_TRUE(Sees("\"Closes in 02\""));
    RunSeconds(1.05);
    EXPECT_TRUE(Sees("\"Closes in 01\""));
    RunSeconds(1);
    EXPECT_EQ(line.key, "until start event");
    EXPECT_TRUE(Sees("\"Opens in 07:00:00\""));
    EXPECT_FALSE(Sees("\"Closes in 00\""));
    // Closed, the button takes no one in.
    ASSERT_TRUE(Tap("betArenaBtn"));
    RunSeconds(2);
    EXPECT_FALSE(Canvas().betPanel->IsActiveInHierarchy());
    RunSeconds(1);
    EXPECT_TRUE(Sees("\"Opens in 06:59:57\""));
}

TEST_F(HuntArena, OptionsBeyondTheRivalsMeansCannotBeChosen) {
    ZombieHuntCompetitorControl::Instance->rewardMax = 1;
    OpenArena(sys_days(2026y / 3 / 4) + 14h);
    for (int i = 0; i < Arena::kOptions; ++i) {
        SCOPED_TRACE(i);
        const bool isOpen = i <= 1;
        EXPECT_EQ(Option(i).betBtn->node().IsActiveInHierarchy(), isOpen);
        EXPECT_EQ(Option(i).rewardsView->node().IsActiveInHierarchy(), isOpen);
        EXPECT_EQ(Option(i).notEnoughText->IsActiveInHierarchy(), !isOpen);
    }
    // The shares of what the player holds now.
    EXPECT_EQ(Arena::Instance->rewardValues[1][0].amount.IntValue(), 200);
    EXPECT_EQ(Arena::Instance->rewardValues[1][2].amount.IntValue(), 60);
}

TEST_F(HuntArena, AWithdrawnProposalReopensEveryOptionAndTheRivalProposesAnew) {
    ZombieHuntCompetitorControl::Instance->rewardMax = 3;
    OpenArena(sys_days(2026y / 3 / 4) + 22h + 30min);
    ASSERT_TRUE(Tap("betOption0/betBtn"));
    EXPECT_EQ(Status(0), BetOptionStatus::Cancel);
    EXPECT_EQ(Status(1), BetOptionStatus::NoBet);
    ASSERT_TRUE(Tap("betOption0/betBtn"));
    for (int i = 0; i < Arena::kOptions; ++i) EXPECT_EQ(Status(i), BetOptionStatus::Ready);
    RunSeconds(1.9);
    EXPECT_FALSE(ZombieHuntCompetitorControl::Instance->isBet);
    RunSeconds(0.2);
    EXPECT_TRUE(ZombieHuntCompetitorControl::Instance->isBet);
    EXPECT_EQ(std::ranges::count(Arena::Instance->betOptionStatus, BetOptionStatus::PlayNow), 1);
    EXPECT_EQ(Amount(CurrencyType::energy), 100);
}

// Proposed before the rival has: its limit is taken 2 s later; a smaller share is taken, or met by its limit, and
// nothing else. Pressed again after each counter until the rival gives in.
TEST_F(HuntArena, TheRivalTakesItsLimitAndMeetsASmallerShareWithItsOwn) {
    const struct {
        int order;
        bool alwaysTaken;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& [order, alwaysTaken] : cases) {
        SCOPED_TRACE(order);
        ZombieHuntCompetitorControl::Instance->rewardMax = 2;
        OpenArena(sys_days(2026y / 3 / 4) + 14h + 20min);
        const std::string button = fmt::format("betOption{}/betBtn", order);
        int counters = 0;
        for (int press = 0; press < 30 && !Arena::Instance->IsAgreed(); ++press) {
            ASSERT_TRUE(Tap(button));
            RunSeconds(1.9);
            ASSERT_EQ(Status(order), BetOptionStatus::Cancel);
            RunSeconds(0.2);
            if (Arena::Instance->IsAgreed()) break;
            ++counters;
            for (int i = 0; i < Arena::kOptions; ++i)
                EXPECT_EQ(Status(i), i == 2 ? BetOptionStatus::PlayNow : BetOptionStatus::Ready) << i;
            EXPECT_FALSE(ZombieHuntCompetitorControl::Instance->isBet);
        }
        ASSERT_TRUE(Arena::Instance->IsAgreed());
        EXPECT_EQ(Arena::Instance->rewardOrder, order);
        if (alwaysTaken) EXPECT_EQ(counters, 0);
        EXPECT_EQ(Amount(CurrencyType::energy), 80);
        // Back to the start panel for the next case, the energy as it was.
        ASSERT_TRUE(session->RunFor(8, [] { return ZombieHuntSceneControl::isHunting; }));
        Purse(CurrencyType::energy) = 100;
        ZombieHuntSceneControl::Instance->InitGame(false);
        RunSeconds(1);
    }
}

// Agreed on the smallest share after the rival has proposed, and on the largest at its limit: the energy goes at the
// agreement and not before, and a win pays the share of what the player held, raised by the victory buff. The end
// panel's way back to the modes leads into the next one.
TEST_F(HuntArena, AWonStakePaysItsShareRaisedByTheVictoryBuff) {
    const struct {
        int option;
        float buff;
        bool waitsForTheRival;
        int gold, diamonds, potions;  // held after the win
    } cases[] = {
        {0, 0, true, 1100, 550, 330}, {3, 25, false, 2200, 1100, 660},  // 0.8 x 1.25 of 1100, 550 and 330
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        BuffManager::IncreaseVictoryPvPReward.SetBuffValue("test", c.buff);
        ZombieHuntCompetitorControl::Instance->rewardMax = 3;
        OpenArena(sys_days(2026y / 3 / 4) + 6h + 10min);
        if (c.waitsForTheRival) RunSeconds(2.1);
        const int energy = Amount(CurrencyType::energy);
        ASSERT_TRUE(Tap(fmt::format("betOption{}/betBtn", c.option)));
        EXPECT_EQ(Amount(CurrencyType::energy), energy - (Arena::Instance->IsAgreed() ? 20 : 0));
        RunSeconds(2.1);
        ASSERT_TRUE(Arena::Instance->IsAgreed());
        EXPECT_EQ(Arena::Instance->rewardOrder, c.option);
        EXPECT_EQ(Amount(CurrencyType::energy), energy - 20);
        EXPECT_FALSE(Option(c.option).betBtn->IsInteractable());
        ASSERT_TRUE(session->RunFor(8, [] { return ZombieHuntSceneControl::isHunting; }));
        EXPECT_EQ(ZombieHuntSceneControl::gameMode, GameMode::BettingArena);

        WinMatch();
        RunSeconds(1);
        ASSERT_TRUE(Canvas().victoryPanel->IsActiveInHierarchy());
        ASSERT_TRUE(Tap("endModesBtn"));
        RunSeconds(1);
        EXPECT_EQ(Amount(CurrencyType::gold), c.gold);
        EXPECT_EQ(Amount(CurrencyType::diamond), c.diamonds);
        EXPECT_EQ(Amount(CurrencyType::potion), c.potions);
        EXPECT_EQ(Amount(CurrencyType::energy), energy - 20);
        DismissLevelUp();
    }
    BuffManager::IncreaseVictoryPvPReward.SetBuffValue("test", 0);
}

// After a match the end panel leads back to the three modes: the win is granted once, the yard is ready and nothing
// starts by itself.
TEST_F(HuntArena, TheEndPanelLeadsBackToTheModesWithoutAMatchStarting) {
    ASSERT_TRUE(Tap("quickMatchBtn"));
    EXPECT_EQ(Amount(CurrencyType::energy), 90);
    ASSERT_TRUE(session->RunFor(8, [] { return ZombieHuntSceneControl::isHunting; }));
    WinMatch();
    RunSeconds(1);
    ASSERT_TRUE(Canvas().hasReward);
    ASSERT_TRUE(Tap("endModesBtn"));
    EXPECT_FALSE(Canvas().hasReward);
    RunSeconds(6);
    DismissLevelUp();
    EXPECT_FALSE(ZombieHuntSceneControl::isHunting);
    EXPECT_TRUE(Canvas().startPanel->IsActiveInHierarchy());
    EXPECT_TRUE(Canvas().quickMatchBtn->IsInteractable());
    EXPECT_EQ(ZombieHuntWorldSpace::currentZombieNumber, ZombieHuntWorldSpace::zombieAmount);

    ASSERT_TRUE(Tap("practiceMatchBtn"));
    EXPECT_EQ(Amount(CurrencyType::energy), 85);
    ASSERT_TRUE(session->RunFor(8, [] { return ZombieHuntSceneControl::isHunting; }));
    EXPECT_EQ(ZombieHuntSceneControl::gameMode, GameMode::PracticeMatch);
}

TEST_F(HuntArena, TooLittleEnergyOffersTheRefillAndChangesNothing) {
    SetServerTime(sys_days(2026y / 3 / 4) + 6h);
    Arena::Instance->InitTime();
    const struct {
        const char* button;
        int energy;
    } cases[] = {{"betArenaBtn", 19}, {"quickMatchBtn", 9}, {"practiceMatchBtn", 4}};
    for (const auto& [button, energy] : cases) {
        SCOPED_TRACE(button);
        Purse(CurrencyType::energy) = energy;
        ASSERT_TRUE(Tap(button));
        RunSeconds(2);
        EXPECT_TRUE(Dialog::CheckOpeningDialog(*Dialog::NormalSmallDialogI));
        EXPECT_EQ(Amount(CurrencyType::energy), energy);
        EXPECT_TRUE(Canvas().startPanel->IsActiveInHierarchy());
        EXPECT_FALSE(Canvas().betPanel->IsActiveInHierarchy());
        Dialog::Instance->CloseAllCurrentDialogs();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace wk
