/*
 * Plays through the city's buildings as a player would: it moves the camera, taps sites, rows and
 * buttons, and compares what is on the screen with the stored data. Visit boots a saved city in
 * which Survivor and Honorable are not yet built, and OpenSite brings up the purchase sheet for
 * one of them. Other tests upgrade constructions from the list and its dialog. The last ones start
 * from a record of their own and follow the link in Honorable's panel.
 */
#include "city/buildings/building_manager.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/construction_picture.hpp"
#include "city/buildings/upgraded_construction_dialog.hpp"
#include "city/buildings/upgraded_construction_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/resources/resource_house_manager_base.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {
namespace {

using enum BuildingType;

class CityBuildings : public GameTest {
protected:
    // Tests rely on what this record holds: both unbuilt sites, a purse that pays for every
    // upgrade, and chapter 5, at which the notice icon may lead to the list.
    void Visit() {
        Boot(R"({"userAssetData": {"listCurrency": {"1": 100000}},
                 "tutorialData": {"listDoneTut": ["Language_Region", "Build_Barrack", "Build_Benefit_Building",
                                                  "Intro_Main_Building", "Intro_PvP"]},
                 "mainMissionData": {"currentMainMissionChapter": 5},
                 "buildingData": {"upgradeNumber": [1, 1, 0, 0, 0, 1],
                                  "isBuilt": [true, true, false, false, true, true, true]}})");
        RunSeconds(4);
    }

    static BuildingManager& Building(BuildingType type) { return *ConstructionManager::GetBuilding(type); }
    // A tap needs its target on the screen, so the camera is moved there first.
    static void LookAt(BuildingType type) {
        CameraController::SetCamPosition(Building(type).node().WorldPosition(), false);
    }
    // A failed assertion here ends only this helper; the calling test records the failure and goes
    // on.
    void OpenSite(BuildingType type) {
        LookAt(type);
        ASSERT_TRUE(Tap(Building(type).node().Name() + "/ground/site/buildSpriteRend"));
        RunSeconds(1);
    }
};

TEST_F(CityBuildings, SiteIsBoughtOnceAndRecordedBeforeTheHammering) {
    Visit();
    const UserAssetData& player = UserAssetManager::Instance->data;
    // Worked out before the purchase, because player refers to the live data and will change with
    // it.
    const Number expected = player.currentExp.AddNumber(PullSourceManager::commonData.actionExp.Multiply(10));
    OpenSite(Survivor);
    EXPECT_TRUE(Sees("\"Survivor Bar\""));

    // A building costs nothing, so the sheet shows one button; the other is still wired, and buys nothing more.
    EXPECT_FALSE(Sees("buyDiamondBtn"));
    ASSERT_TRUE(Tap("buyGoldBtn"));
    BuyBuildingBotViewPanel::Instance->buyFactoryBtn[1]->Click();
    // No time has run since the tap, so the purchase is already stored while the building itself
    // is not yet to be seen.
    EXPECT_TRUE(BuildingDataManager::Instance->IsBuilt(Survivor));
    EXPECT_FALSE(Sees("Survivor/body"));

    RunSeconds(2);
    EXPECT_TRUE(Sees("Survivor/body"));
    RunSeconds(2);
    // Once the building stands, nothing of the site or the work on it may be left on the ground.
    EXPECT_EQ(Building(Survivor).ground->ChildCount(), 0);
    // Both buttons were clicked, so an equal sum shows that the experience was granted once.
    EXPECT_EQ(player.currentExp, expected);
}

TEST_F(CityBuildings, SheetRunsEachExitActionOnceAndLeavesNoShade) {
    Visit();
    OpenSite(Survivor);
    int exits = 0;
    BotViewPanel::OnExitPanel = [&exits] { ++exits; };
    // Going to another site while the sheet is open counts as leaving it, which runs the action.
    Building(Honorable).site->noticeIconBtn->Click();
    EXPECT_EQ(exits, 1);

    // Closed while the camera is still on its way, and opened again while it closes.
    Play("back");
    RunSeconds(3);
    EXPECT_FALSE(Sees("focusPanel"));
    OpenSite(Honorable);
    // Closing and reopening follow each other with no time between them, so the sheet is still on
    // its way out when the second site asks for it.
    BotViewPanel::Instance->OnClickCloseBotViewPanel();
    Building(Honorable).site->noticeIconBtn->Click();
    RunSeconds(1);
    EXPECT_TRUE(Tap("buyGoldBtn"));
    EXPECT_TRUE(BuildingDataManager::Instance->IsBuilt(Honorable));
    EXPECT_FALSE(BuildingDataManager::Instance->IsBuilt(Survivor));
    // The sheet has closed again since the first count, so the action must have been dropped after
    // it ran.
    EXPECT_EQ(exits, 1);
}

TEST_F(CityBuildings, SheetHoldsTheCameraWhenAPanelClosesBehindIt) {
    Visit();
    OpenSite(Survivor);
    // Opens the list of constructions over the sheet and goes back, which closes the panel but
    // must leave the sheet open.
    ASSERT_TRUE(Play("wait 1\ntap 620 1900\nwait 1\ntap constructionsBtn\nwait 1\ntap backBtn\nwait 1"));
    const Vec2 held = CameraController::Instance->node().WorldPosition();
    // A sideways drag would move a free camera. The position stays the same only if closing the
    // panel did not release the sheet's hold.
    ASSERT_TRUE(Play("drag 400 1300 900 1300\nwait 1"));
    EXPECT_TRUE(BotViewPanel::Instance->isOpenBotViewPanel);
    EXPECT_EQ(CameraController::Instance->node().WorldPosition(), held);
}

TEST_F(CityBuildings, NoticeIconFollowsTheNotesAndLeadsToThePanelOnceItIsAllowed) {
    Visit();
    BuildingManager& main = Building(MainBuilding);
    LookAt(MainBuilding);
    // Links the note tab to the one the tower's icon shows. A note without a value does not light
    // the icon, so it stays hidden until the 2 is set below.
    main.notifControl.AddNote("tab", {main.towerNote->nameNote});
    EXPECT_FALSE(Sees("MainBuilding/canvas/inforTws/iconTw"));
    main.notifControl.SetNoteValue("tab", 2);

    // A reference into the live data, so that each assignment in the loop takes effect at once.
    int& chapter = MissionDataManager::Instance->mainData.currentMainMissionChapter;
    for (const int reached : {4, 5}) {
        chapter = reached;
        EXPECT_TRUE(Tap("MainBuilding/canvas/inforTws/iconTw"));
        // The icon can be tapped in both chapters, but at 4 the tap leaves the list closed.
        EXPECT_EQ(UpgradedConstructionManager::Instance->IsOpen, reached == 5);
    }
    main.notifControl.ResetNoteValue("tab");
    // Asks the node itself, since the list opened at chapter 5 is still in front of the building.
    EXPECT_FALSE(main.node().Find("iconTw")->IsActive());
}

TEST_F(CityBuildings, EveryRowCanBeScrolledToAndUpgradedDownTheTree) {
    Visit();
    UpgradedConstructionManager& list = *UpgradedConstructionManager::Instance;
    list.OpenPanel(false);
    // The order of the rows matters: a building cannot be raised while it is level with the main
    // building, so the rows it depends on have to come first.
    for (const auto& row : list.listUpgradeLvTw) {
        const int level = ConstructionManager::LevelConstruction(row->constructionType);
        // A row outside the visible part of the list could not be tapped.
        list.SetPosInList(list.GetIndexConstruction(row->constructionType));
        ASSERT_TRUE(Play("tap " + row->node().Name() + "/twBtn\nwait 0.3\ntap diamondBuyBtn\nback\nwait 0.3"));
        EXPECT_EQ(ConstructionManager::LevelConstruction(row->constructionType), level + 1) << row->node().Name();
    }

    EXPECT_EQ(MissionDataManager::Instance->weeklyData.missionProcess[9], 12);
    EXPECT_EQ(MissionDataManager::Instance->mainData.currentMainMissionValue[6], 1) << "the main building's";

    list.ClosePanel();
    LookAt(MainBuilding);
    ConstructionManager::ShowInforConstruction(true);
    // The saved city has one upgrade and the loop added another. The label counts from 1, so two
    // upgrades read as Lv.3.
    EXPECT_TRUE(Sees("\"Main Building (Lv.3)\""));
}

TEST_F(CityBuildings, AHouseDialogShowsWhatItHoldsAndRaisesEveryHouseOfItsKind) {
    Visit();
    UpgradedConstructionManager& list = *UpgradedConstructionManager::Instance;
    const UpgradedConstructionDialog& dialog = *Dialog::UpgradedConstructionDialogI;
    // Keeps the order of resourceHouses, so that the same index means the same house before and
    // after the upgrade.
    const auto capacities = [](ResourceHouseType type) {
        std::vector<Number> held;
        for (const auto& house : ConstructionManager::Instance->resourceHouses)
            if (house->houseType == type) held.push_back(house->maxValue);
        return held;
    };
    // How many houses of the kind stand in the city, and whether its dialog has a second detail
    // line, which makes the panel 200 taller.
    struct Case {
        ResourceHouseType type;
        std::size_t houses;
        bool hasEffect;
    };
    list.OpenPanel(false);
    for (const auto [type, houses, hasEffect] :
         {Case{ResourceHouseType::Security, 3, false}, Case{ResourceHouseType::Barrier, 4, false},
          Case{ResourceHouseType::Turbine, 1, true}, Case{ResourceHouseType::Garage, 1, true}}) {
        SCOPED_TRACE(EnumName(type));
        list.SetPosInList(list.GetIndexConstruction(type));
        ASSERT_TRUE(Play(fmt::format("tap {}/twBtn\nwait 0.3", ConstructionKey(type))));
        EXPECT_EQ(dialog.panel->Size().y, hasEffect ? 1530 : 1330);
        EXPECT_EQ(Sees("detail1/currentValueText"), hasEffect);

        const std::vector<Number> before = capacities(type);
        // Must hold before the loop below, which uses the expected number as its limit for both
        // lists.
        ASSERT_EQ(before.size(), houses);
        ASSERT_TRUE(Tap("diamondBuyBtn"));
        const std::vector<Number> after = capacities(type);
        // One purchase raises the whole kind, so each house has to hold more, not just the first.
        for (std::size_t i = 0; i < houses; ++i) EXPECT_GT(after[i], before[i]) << "house " << i;
        // Asked after the purchase, so this is the price of the following level. Finding it on the
        // screen shows that the open dialog was refreshed.
        const Number next = ResourcesDataManager::Instance->UpgradeHousePrice(CurrencyType::diamond, type);
        EXPECT_TRUE(Sees(fmt::format("\"{}\"", next.DisplayNumber())));
        ASSERT_TRUE(Play("back\nwait 0.3"));
    }
}

// A link as the operators may have stored it, and whether the panel should open it. An empty link
// stands for none being stored.
struct OperatorsLink {
    const char* link;
    bool isPage;
};

class HonourPanel : public CityBuildings, public testing::WithParamInterface<OperatorsLink> {};

// The operators' record may hold anything, and only a web page is opened.
TEST_P(HonourPanel, OpensOnlyTheOperatorsWebPage) {
    const auto [link, isPage] = GetParam();
    // Here isBuilt names a single index as a key, where Visit gives a whole array; it marks
    // Honorable as built, so that its panel can be opened.
    options.record = Json::Parse(R"({"tutorialData": {"listDoneTut": ["Language_Region", "Intro_PvP"]},
                                     "buildingData": {"isBuilt": {"2": true}}})");
    Launch();
    // The link is in place before start-up finishes. Dump quotes and escapes it, so that any text
    // arrives as one JSON string.
    if (*link != 0) Play(fmt::format("host put Maintain/url {}", Json(link).Dump()));
    ASSERT_TRUE(session->FinishStartUp());
    RunSeconds(3);
    LookAt(Honorable);
    ASSERT_TRUE(Play("tap Honorable/body\nwait 0.5"));
    EXPECT_EQ(Sees("\"The visitors' book is closed for now. Please look in again later.\""), !isPage);

    // Clicks the button through its node, whether or not the panel offers it, so that a link that
    // is no page is tried as well.
    ConstructionManager::GetBuilding(Honorable)->twPanel->panel->Find("gogoBtn")->Get<KitButton>()->Click();
    if (isPage)
        EXPECT_THAT(session->OpenedLinks(), testing::ElementsAre(std::string(link)));
    else
        EXPECT_THAT(session->OpenedLinks(), testing::IsEmpty());
}

// One proper web page, then no link, two links with other schemes, and a web address that is ruled
// out by the space in it.
INSTANTIATE_TEST_SUITE_P(Links, HonourPanel,
                         testing::Values(OperatorsLink{"https://example.org/honour", true}, OperatorsLink{"", false},
                                         OperatorsLink{"file:///etc/passwd", false},
                                         OperatorsLink{"javascript:alert(1)", false},
                                         OperatorsLink{"https://example.org/a b", false}));

}  // namespace
}  // namespace wk
