/*
 * Boots the game from a small save with the gift store built, then reads the store through its
 * controls and through what is visible on screen. Visit must come first, since the other helpers
 * use the instances that exist once the game runs. A ready package is followed from its cooldown
 * to its tab, and from there to the count on the building. The later tests close and reopen the
 * panel to see which state survives: the last tab does, the finger on the box does not.
 */
#include <fmt/format.h>

#include "city/buildings/construction_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "story/guide/guide_manager.hpp"
#include "support/game_test.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

// A built gift store, with package 0 ready and package 1 cooling down for `cooldown` seconds.
class GiftStore : public GameTest {
protected:
    // Doubled braces are literal braces to the formatter, so just two places are filled: the
    // chapter and the cooldown of package 1. The two seconds that follow already count against
    // that cooldown.
    void Visit(int chapter, int cooldown) {
        Boot(fmt::format(R"({{"tutorialData": {{"listDoneTut": ["Language_Region", "Build_Gift_Store"]}},
                              "mainMissionData": {{"currentMainMissionChapter": {}}},
                              "buildingData": {{"isBuilt": {{"5": true}}}},
                              "techsData": {{"cdPackageVR": [0, {}]}}}})",
                         chapter, cooldown));
        RunSeconds(2);
    }

    static GiftStoreControl& Store() { return *GiftStoreControl::Instance; }
    static TechGiftControl::VideoRewardPgObj& Package(int order) {
        return TechGiftControl::Instance->videoRewardPgObjs[order];
    }
    static int Tower() { return ConstructionManager::GetBuilding(BuildingType::Gift)->towerNote->CurrentValue(); }
    // The building's count has to equal this sum, whatever the other tabs happen to add, so the
    // tests compare the two rather than expect a fixed number.
    static int TabsTogether() {
        int sum = 0;
        for (const NumberNotification::Note* note : Store().tabNotes) sum += note->CurrentValue();
        return sum;
    }
    // A failed ASSERT returns from this helper alone; the test that called it goes on and fails
    // further down as well.
    void Open() {
        ASSERT_TRUE(Tap("giftStoreBtn"));
        RunSeconds(1);
    }
};

TEST_F(GiftStore, AReadyPackageLightsItsTabAndTheCityButtonUntilItCoolsDown) {
    Visit(3, 30);
    EXPECT_EQ(Store().tabNotes[GiftStoreControl::kTechGiftTab]->CurrentValue(), 1);
    EXPECT_EQ(Tower(), TabsTogether());
    EXPECT_TRUE(Sees("giftStoreBtn/noticeNumberIcon"));
    Open();
    EXPECT_TRUE(Sees("listTabBtns/tab0/noticeNumberIcon"));
    EXPECT_FALSE(Sees("listTabBtns/tab1/noticeNumberIcon"));

    EXPECT_TRUE(Package(0).packageBtn->IsInteractable());
    EXPECT_FALSE(Package(0).cdImage->IsActive());
    EXPECT_TRUE(Sees("package0/packageBtn/highLightBox2"));
    EXPECT_FALSE(Package(1).packageBtn->IsInteractable());
    EXPECT_TRUE(Package(1).cdImage->IsActive());
    EXPECT_FALSE(Sees("package1/packageBtn/highLightBox2"));

    // The fill runs down with the seconds, and the package is offered again at 0.
    const float before = Package(1).cdImage->fillAmount;
    // Two short waits rather than one long one: the first shows the fill moving while the cooldown
    // still runs, the second carries it past its 30 seconds.
    RunSeconds(2);
    EXPECT_LT(Package(1).cdImage->fillAmount, before);
    RunSeconds(30);
    EXPECT_EQ(TechDataManager::Instance->data.cdPackageVR[1], 0);
    EXPECT_TRUE(Package(1).packageBtn->IsInteractable());
    EXPECT_FALSE(Package(1).cdImage->IsActive());
    EXPECT_TRUE(Sees("package1/packageBtn/highLightBox2"));
    EXPECT_EQ(Store().tabNotes[GiftStoreControl::kTechGiftTab]->CurrentValue(), 2);
    // The second package must reach the building through the same tab, so the sum is compared
    // again after the change.
    EXPECT_EQ(Tower(), TabsTogether());
}

TEST_F(GiftStore, OpensOnTheTabShownLastAndAnnouncesEveryChange) {
    Visit(3, 0);
    std::vector<int> announced;
    // The listener is in place before the first opening, so the list would also show a report made
    // by opening itself. It ends as just 3: neither opening on a tab already current counts as a
    // change.
    GiftStoreControl::OnOpenPanel.AddUnowned([&announced](int tab) { announced.push_back(tab); });
    Open();
    EXPECT_EQ(Store().currentDisplay, GiftStoreControl::kTechGiftTab);
    ASSERT_TRUE(Tap("listTabBtns/tab3"));
    RunSeconds(0.5);
    EXPECT_TRUE(Store().listContents[3]->IsActive());
    EXPECT_FALSE(Store().listContents[0]->IsActive());
    Store().ClosePanel();
    RunSeconds(0.5);
    Open();
    EXPECT_EQ(Store().currentDisplay, 3);
    EXPECT_TRUE(Sees("listTabBtns/tab3/selectedImage"));
    EXPECT_EQ(announced, (std::vector<int>{3}));
}

TEST_F(GiftStore, TheBoxHasAFingerFromChapterFiveWhileTheStoreIsOpen) {
    Visit(4, 0);
    Node& box = TechGiftControl::Instance->boxBtn->node();
    // 5 is the first chapter with the finger, tested with a neighbour on each side. The chapter is
    // written straight into the running data, so it has to be read at each opening.
    for (const auto [chapter, hasFinger] : {std::pair{4, false}, std::pair{5, true}, std::pair{6, true}}) {
        SCOPED_TRACE(chapter);
        MissionDataManager::Instance->mainData.currentMainMissionChapter = chapter;
        Open();
        EXPECT_EQ(Sees("boxBtn/focusFingerCV"), hasFinger);
        Store().ClosePanel();
        RunSeconds(0.5);
        // Closing removes the finger node altogether rather than hiding it, so a later opening
        // cannot find an old one.
        EXPECT_EQ(box.Find("focusFingerCV"), nullptr);
    }
}

// The daily task for free turns leads through the building to package 0, whichever tab the store showed last.
TEST_F(GiftStore, TheFreeTurnGoToLeadsThroughTheBuildingToTheFirstPackage) {
    Visit(3, 0);
    Open();
    // Leaves the store on another tab, so the guide has to switch back by itself.
    ASSERT_TRUE(Tap("listTabBtns/tab3"));
    RunSeconds(0.5);
    Store().ClosePanel();
    RunSeconds(0.5);

    MainMissionContent::EarnFreeTurnGuide();
    RunFrames(1);
    EXPECT_EQ(GuideManager::Instance->CurrentTarget(),
              &ConstructionManager::GetBuilding(BuildingType::Gift)->body->node());
    // The guide moves on in steps: its first target is the building, and using that opens the
    // store and hands the target over to the package.
    ASSERT_TRUE(Tap("focusBtn"));
    RunSeconds(1);
    Node& package = Package(0).packageBtn->node();
    EXPECT_EQ(GuideManager::Instance->CurrentTarget(), &package);
    // True only if every parent is active too, so a package under a tab that is not shown would
    // fail here.
    EXPECT_TRUE(package.IsActiveInHierarchy());
}

}  // namespace
}  // namespace wk
