/*
 * Drives the map's search panel in the running scene: a round is chosen on the slider, the search
 * runs, and the marker left in currentSelectedObj is checked. The fixture boots the game, sets the
 * frontier and loads the map, so a test that uses it starts with a panel already built. The last
 * test comes in through a mission guide instead, which leaves a rival city in the same selection.
 */
#include "worldmap/map/search_world_map_panel.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "support/game_test.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"

namespace wk {
namespace {

class SearchWorldMapPanelTest : public GameTest {
protected:
    static SearchWorldMapPanel& Search() { return *SearchWorldMapPanel::Instance; }

    // The frontier is written before the scene loads, because one test reads the slider's range
    // without opening the panel first.
    void OpenWithFrontier(int frontier) {
        Boot();
        BattleDataManager::Instance->data.attackableZombie = frontier;
        LoadSceneManager::LoadScene(SceneName::WorldMap, false);
        ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
        RunSeconds(1);
    }
    // Gives -1 both when nothing is selected and when the selection is another kind of marker,
    // since the cast yields null either way. Rounds start at 0, so -1 cannot be mistaken for one.
    int FoundRound() const {
        auto* spot = dynamic_cast<ZombieWorldMap*>(Search().currentSelectedObj.Get());
        return spot ? spot->levelRound : -1;
    }
};

TEST_F(SearchWorldMapPanelTest, TheSliderRunsToTheFrontierAndASearchLandsOnASpotOfItsRound) {
    OpenWithFrontier(4);
    Search().OpenSearchPanel();
    EXPECT_EQ(Search().levelSelectionSlider->Max(), 4);
    // Rounds count from 0 inside and from 1 on screen: a frontier of 4 allows rounds 0 to 4, shown
    // as five.
    EXPECT_TRUE(Sees("\"Round (1/5)\""));
    Search().levelSelectionBtn[0]->onClick();
    EXPECT_EQ(Search().levelSelectionSlider->Value(), 0);

    Search().levelSelectionSlider->SetValue(2);
    Search().OnClickSearchBtn();
    EXPECT_FALSE(Search().searchPanel->IsActive());
    EXPECT_EQ(FoundRound(), 2);

    // Only spots are searched for: another kind just closes the panel.
    Search().OpenSearchPanel();
    Search().OnClickTypeSelectionBtn(2);
    // The spot of round 2 is still selected from the search above. Without this reset FoundRound
    // would return 2 even if the new search selected nothing.
    Search().currentSelectedObj = nullptr;
    Search().OnClickSearchBtn();
    EXPECT_EQ(FoundRound(), -1);
}

TEST_F(SearchWorldMapPanelTest, AFrontierPastTheLastRoundSearchesTheLastRound) {
    OpenWithFrontier(500);
    const int lastRound = static_cast<int>(Search().levelSelectionSlider->Max());
    EXPECT_LT(lastRound, 500);
    Search().levelSelectionSlider->SetValue(ToFloat(lastRound));
    Search().OnClickSearchBtn();
    EXPECT_EQ(FoundRound(), lastRound);
}

TEST_F(SearchWorldMapPanelTest, TheLastSearchComesBackAndTheFingerPointsAtCampsUntilTheMapIsTouched) {
    OpenWithFrontier(4);
    Search().OpenSearchPanel();
    Search().OnClickTypeSelectionBtn(1);
    // Type 0 is the one that finds spots, so the test has to come back to it before searching.
    Search().OnClickTypeSelectionBtn(0);
    Search().levelSelectionSlider->SetValue(3);
    Search().OnClickSearchBtn();
    // Before the first battle is won, a spot gets no finger.
    const auto pointed = [] {
        // The selection is looked up at each call, so one check serves the spot now and the camp
        // later. It is dereferenced, hence the assertions on a selection before the calls.
        return NoticeEffectManager::Instance->CheckEffect(NoticeType::focusFingerWS,
                                                          Search().currentSelectedObj->node());
    };
    ASSERT_EQ(FoundRound(), 3);
    EXPECT_FALSE(pointed());

    Search().SearchRescueBuilding(2);
    RunSeconds(15);
    ASSERT_NE(Search().currentSelectedObj.Get(), nullptr);
    EXPECT_TRUE(pointed());
    ASSERT_TRUE(Play("drag 300 700 500 900"));
    EXPECT_FALSE(pointed());

    LoadSceneManager::LoadScene(SceneName::WorldMap, false);
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
    RunSeconds(1);
    // Round 3 and type 0 are the choices made by hand. The camp search in between has not replaced
    // them.
    EXPECT_EQ(Search().levelSelectionSlider->Value(), 3);
    EXPECT_EQ(Search().currentTypeSelection, 0);
}

TEST_F(SearchWorldMapPanelTest, AStealingMissionOpensTheMapOnOneOfTheFirstCities) {
    Boot();
    MainMissionContent::StealSourceGuide();
    RunSeconds(1);
    EXPECT_EQ(LoadSceneManager::CurrentScene(), SceneName::MainMenu);  // the map is not open to this player yet

    BotMainMenuControl::Instance->ActiveWorldMap(true);
    MainMissionContent::StealSourceGuide();
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
    RunSeconds(1);
    const auto* city = dynamic_cast<OtherBuildingWorldMapManager*>(Search().currentSelectedObj.Get());
    ASSERT_NE(city, nullptr);
    // Which city is chosen may vary, so a range is checked instead of one number.
    EXPECT_LT(city->idOrder, 10);
    EXPECT_EQ(WorldMapControl::orderObjRS, city->idOrder);
}

}  // namespace
}  // namespace wk
