/*
 * Follows signals from the radar dialog to the map. A signal is picked, and the go button then
 * does what its state calls for: it claims a won signal, offers turns when none are left, or leads
 * to the spot on the map. The red dot is followed alongside, since opening, winning, claiming and
 * the end of the day each change it. The helpers call the handlers directly and then let time run
 * so the screen can follow.
 */
#include "worldmap/signals/signal_dialog.hpp"

#include "battle/data/zombies_stats.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"
#include "worldmap/signals/signal_spots.hpp"

namespace wk {
namespace {

class SignalDialogTest : public GameTest {
protected:
    static SignalDialog& Radar() { return *Dialog::SignalDialogI; }
    static BattleDataManager& Army() { return *BattleDataManager::Instance; }
    static bool HasRedDot() {
        return NoticeEffectManager::Instance->CheckEffect(NoticeType::noticeIcon,
                                                          *UIMainMenuControl::Instance->radarTitle);
    }
    void Open() {
        Dialog::Instance->OpenSignalDialog();
        RunSeconds(1);
    }
    void Pick(const SignalDialog::SignalOnMapStats& stats) {
        Radar().OnClickSignalOnMap(stats);
        RunSeconds(0.5);
    }
    // A signal of that type must be on the board. The result refers into the dialog's own list, so
    // it is fetched again after a new draw.
    static const SignalDialog::SignalOnMapStats& Shown(SignalType type) {
        return *std::ranges::find(Radar().listSignals, type, [](const auto& stats) { return stats.data->type; });
    }
    // The place on the map travels through a static that has to be set before the call, which
    // itself takes just the type.
    void Win(const BattleDataManager::Signal& signal) {
        BattleDataManager::currentSelectingRescueOrder = signal->orderOnMap;
        Army().CheckDoneSignal(signal->type);
        RunSeconds(0.5);
    }
};

TEST_F(SignalDialogTest, TheRedDotWaitsForTheFirstOpeningAndForEveryWonSignalAndTheDayEndClearsIt) {
    Boot();
    EXPECT_TRUE(HasRedDot());
    Open();
    EXPECT_FALSE(HasRedDot());
    ASSERT_EQ(Radar().listSignals.size(), 6u);

    const auto& rescue = Shown(SignalType::Rescue);
    Win(rescue.data);
    EXPECT_TRUE(HasRedDot());
    Pick(rescue);
    EXPECT_TRUE(Sees("\"Claim\""));

    // Midnight draws new signals: the old dot, the board and the picked signal go with the old ones.
    WorldClockManager::OnEndDay();
    RunSeconds(0.5);
    EXPECT_FALSE(HasRedDot());
    EXPECT_FALSE(Radar().signalDetailPanel->IsActive());
    EXPECT_FALSE(Radar().selectingSignal.has_value());
    EXPECT_EQ(Radar().listSignals.size(), 6u);
    // Nodes are counted as well as list entries: if the old markers stayed, there would be 12.
    EXPECT_EQ(Radar().signalTrans->Children().size(), 6u);

    // A claim takes its dot away.
    const auto& again = Shown(SignalType::Rescue);
    Win(again.data);
    EXPECT_TRUE(HasRedDot());
    Pick(again);
    // The button that leads to an unfinished signal claims this one, because it is won.
    Radar().OnClickGotoBtn();
    RunSeconds(0.5);
    EXPECT_FALSE(HasRedDot());
    EXPECT_FALSE(Radar().signalDetailPanel->IsActive());
}

TEST_F(SignalDialogTest, WithNoTurnLeftTheBoardOffersThemAndAPickedSignalPickedAgainChangesNothing) {
    Boot();
    // Turns are removed directly, since claiming would also replace signals on the board.
    for (int claim = 0; claim < BattleDataManager::maxSignalRadar; ++claim) Army().signalRadarDataControl.RemoveTurn();
    Open();
    EXPECT_TRUE(Sees("\"0/50\""));
    const auto& battle = Shown(SignalType::Battle);
    Pick(battle);
    EXPECT_TRUE(Sees("\"Go\""));
    // A second pick must keep the selection, not switch it off.
    Pick(battle);
    EXPECT_EQ(Radar().selectingSignal->data, battle.data);

    // The signal is unfinished and no turn is left, so the offer comes up in place of the trip and
    // the scene does not change.
    Radar().OnClickGotoBtn();
    RunSeconds(1);
    EXPECT_TRUE(Sees("\"Spend 10 diamonds on 50 more turns?\""));
    EXPECT_EQ(LoadSceneManager::CurrentScene(), SceneName::MainMenu);
}

// The battle comes later: its numbers are those of the round the signal's spot serves.
TEST_F(SignalDialogTest, ABattleSignalLeadsToASpotOfItsBandWhoseHardestDifficultyIsTwentyTimesAsStrong) {
    Boot(R"({"battleData": {"attackableZombie": 7}})");
    Open();
    const auto& battle = Shown(SignalType::Battle);
    // Copied by value because battle refers into the dialog's list, and the scene is about to
    // change.
    const BattleData::SignalData signal = *battle.data;
    Radar().OnClickSignalOnMap(battle);
    Radar().OnClickGotoBtn();
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
    RunSeconds(15);

    const auto* spot = dynamic_cast<ZombieWorldMap*>(SearchWorldMapPanel::Instance->currentSelectedObj.Get());
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->orderNumber, signal.orderOnMap);
    // The band follows from the signal's diffLevel and the frontier of 7 set at boot. Both ends
    // are included, so any round from first to last will do.
    const auto [first, last] = BattleBand(signal.diffLevel, 7, 60);
    EXPECT_GE(spot->levelRound, first);
    EXPECT_LE(spot->levelRound, last);
    EXPECT_TRUE(spot->signalLevelImage->IsActive());
    const Vec2 nominal = WorldMapControl::ToWorld(WorldMapControl::Instance->mapInfor.GetPosZombie(spot->orderNumber));
    // The camera has to end on the position the map data gives for the spot; the small tolerance
    // covers rounding in the coordinates.
    EXPECT_LT(Distance(CameraController::mainCamera->node().WorldPosition(), nominal), 0.01f);

    Army().UpdateRoundDetailOnChoiceZombie(spot->levelRound);
    // Read after the round's details are loaded and before the difficulty is raised, so it is the
    // plain cost to compare with.
    const int energy = Army().energy;
    Army().levelOfDifficult = 2;
    // Difficulty 2 multiplies strength by 20, energy by 3 and reward by 5: a round costing 5
    // energy would cost 15.
    EXPECT_EQ(BaseZombiesStats::PowerLevelCoeff(2), 20);
    EXPECT_EQ(Army().EnergyForRound(), 3 * energy);
    EXPECT_EQ(Army().RewardCoeff(), 5);
}

}  // namespace
}  // namespace wk
