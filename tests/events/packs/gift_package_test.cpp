/*
 * Follows a gift pack from the level check that starts it, through its banner and icon, to the
 * grant and the cards it reveals. The manager knows which packs run, the prefs keep their seconds
 * left, and the UI queues the banners and shows one at a time. The tests act on all three and
 * count grants from the recorded player actions. A grant comes only after its message has closed,
 * so that message has to be played through before anything is counted.
 */
#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "events/packs/gift_package_manager.hpp"
#include "events/packs/gift_package_ui.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/data/card_package.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Packs = GiftPackageManager;
using Prefs = PlayerPrefsManager;

class GiftPackageTest : public GameTest {
protected:
    void SetUp() override {
        // Level 7 is the lowest at which packs start, so a test only has to run the check.
        Boot(R"({"userAssetData": {"level": 7}})");
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static GiftPackageUI& View() { return *GiftPackageUI::Instance; }
    static bool IconShows(int order) { return View().packageBox[order]->IsActiveInHierarchy(); }
    static bool PanelShows() { return View().giftPanel->IsActive(); }
    // Counts over the whole record, so a test that grants in a loop has to clear it on each turn.
    int Grants() const {
        return static_cast<int>(std::ranges::count(told, PlayerActionKind::grantGiftPack, &PlayerAction::kind));
    }
    // Leaves the city and comes back through the back button, to show what of the packs survives a
    // change of scene.
    void VisitWorldMap() {
        LoadSceneManager::LoadScene(SceneName::WorldMap, false);
        ASSERT_TRUE(Play("until backBtn\nwait 1\ntap backBtn\nuntil settingBtn\nwait 2"));
    }
    // The granted-pack message, then every card of the reveal.
    void TakeGrant() {
        ASSERT_TRUE(Play("tap grantBtn\nwait 1\nuntil mainBtn 3\ntap mainBtn\nwait 1"));
        GetCardPanel::Instance->TakeAllCards();
        RunSeconds(1);
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(GiftPackageTest, PacksStartFromLevelSevenAndTheCompanionPackOnlyWhileSomeoneIsMissing) {
    struct Case {
        int level;
        bool everyCompanion;
        bool companionPack, techPack;
    };
    for (const auto& [level, everyCompanion, companionPack, techPack] :
         {Case{6, false, false, false}, Case{7, false, true, true}, Case{7, true, false, true}}) {
        // Stops what the case before has started; otherwise a pack still running could pass for
        // one started at this level.
        for (int order = 0; order < Packs::kPacks; ++order) Packs::Instance->StopGiftPack(order);
        UserAssetManager::Instance->data.level = level;
        auto& owned = BeautyDataManager::Instance->data.listBeauties;
        owned.clear();
        // One companion for each row of the stats table leaves nobody missing, which keeps pack 0
        // off while pack 1 still starts.
        if (everyCompanion)
            for (int id = 0; id < std::ssize(PullSourceManager::commonData.listBeautiesStats); ++id)
                owned.push_back(std::make_shared<BeautyData>(id));
        Packs::Instance->CheckAndRunGiftPackage();
        EXPECT_EQ(Packs::Instance->IsRunning(0), companionPack) << level;
        EXPECT_EQ(Packs::Instance->IsRunning(1), techPack) << level;
        // A fresh pack has a full hour, 3600 seconds, and one that never started reads 0.
        EXPECT_EQ(Prefs::GetGiftPackTime(1), techPack ? 3600 : 0) << level;
    }
}

TEST_F(GiftPackageTest, BannersPopInTurnAndAnIconAfterAVisitOpensItsOwn) {
    Packs::Instance->CheckAndRunGiftPackage();
    RunSeconds(2);
    EXPECT_THAT(View().Queue(), ElementsAre(0, 1));
    EXPECT_EQ(View().CurrentBanner(), 0);
    // Two seconds of the hour have been played: 3600 - 2 = 3598, shown as 59:58.
    EXPECT_TRUE(Sees("\"59:58\""));
    View().OnClickClose();
    EXPECT_EQ(View().CurrentBanner(), 1);
    View().OnClickClose();
    EXPECT_FALSE(PanelShows());

    VisitWorldMap();
    EXPECT_TRUE(IconShows(0) && IconShows(1));
    // The packs still run and keep their icons, but their banners have had their turn and are not
    // queued again.
    EXPECT_THAT(View().Queue(), IsEmpty());
    EXPECT_FALSE(PanelShows());

    ASSERT_TRUE(Tap("packageBtn1"));
    EXPECT_EQ(View().CurrentBanner(), 1);
    const int cards = std::ssize(CardPackage::GetTotalCardsInPackage(Packs::kTechCardPackage));
    TakeGrant();
    EXPECT_EQ(Grants(), 1);
    // The grant ends pack 1 and clears its time; pack 0 goes on untouched.
    EXPECT_FALSE(IconShows(1));
    EXPECT_EQ(Prefs::GetGiftPackTime(1), 0);
    EXPECT_TRUE(IconShows(0));
    EXPECT_GT(cards, 0);
}

TEST_F(GiftPackageTest, AGrantedPackLeavesTheQueueAndARestartDoesNotQueueItTwice) {
    Packs::Instance->CheckAndRunGiftPackage();
    RunSeconds(1);
    View().packageBtn[0]->onClick();            // its banner is on screen already
    Packs::Instance->CheckAndRunGiftPackage();  // another level-up meanwhile
    // Neither the click nor the second check adds a pack that is already in the queue.
    EXPECT_THAT(View().Queue(), ElementsAre(0, 1));
    TakeGrant();
    // The granted pack leaves the front of the queue, and the next banner takes its place without
    // a click on close.
    EXPECT_THAT(View().Queue(), ElementsAre(1));
    EXPECT_EQ(View().CurrentBanner(), 1);
    EXPECT_EQ(Grants(), 1);
    EXPECT_FALSE(IconShows(0));
}

TEST_F(GiftPackageTest, APackThatRunsOutUnderItsBannerStillGrants) {
    // The time is written before InitGiftPack, which resumes a pack with the seconds in the prefs.
    // Three seconds are left and five are run, so the pack ends and loses its icon, while its open
    // banner can still grant.
    Prefs::SetGiftPackTime(1, 3);
    Packs::Instance->InitGiftPack(1);
    RunSeconds(5);
    EXPECT_FALSE(IconShows(1));
    EXPECT_EQ(View().CurrentBanner(), 1);
    TakeGrant();
    EXPECT_EQ(Grants(), 1);
}

// Until its message closes the pack still runs, so a quit meanwhile keeps it; every way of closing grants it once.
TEST_F(GiftPackageTest, APackIsGrantedOnceHoweverItsMessageCloses) {
    for (const char* close : {"tap mainBtn", "tap NormalSmallDialog/closeBtn", "back"}) {
        // Each way of closing has to bring exactly one grant, so the record starts empty on each
        // turn.
        told.clear();
        // The grant of the turn before has set this time to 0, so the pack needs new seconds to
        // run again.
        Prefs::SetGiftPackTime(1, 50);
        Packs::Instance->InitGiftPack(1);
        RunSeconds(1);
        ASSERT_TRUE(Play("tap grantBtn\nwait 1\nuntil mainBtn 3")) << close;
        EXPECT_TRUE(Packs::Instance->IsRunning(1)) << close;
        EXPECT_GT(Prefs::GetGiftPackTime(1), 0) << close;
        ASSERT_TRUE(Play(std::string(close) + "\nwait 1")) << close;
        GetCardPanel::Instance->TakeAllCards();
        RunSeconds(2);
        EXPECT_EQ(Grants(), 1) << close;
        EXPECT_FALSE(Packs::Instance->IsRunning(1)) << close;
        EXPECT_EQ(Prefs::GetGiftPackTime(1), 0) << close;
        EXPECT_FALSE(Sees("mainBtn")) << close;
        // Closed here so that the next turn does not start with this dialog still on screen.
        ASSERT_TRUE(Play("until normalBtn 3\ntap normalBtn\nwait 2")) << close;  // the pack's VIP points
    }
}

TEST_F(GiftPackageTest, TimeAwayDoesNotCountAndAResumedPackPopsUpOnce) {
    Prefs::SetGiftPackTime(0, 100);
    Packs::Instance->InitGiftPack(0);
    RunSeconds(2);
    EXPECT_EQ(View().CurrentBanner(), 0);
    View().OnClickClose();
    Away(3600);
    RunSeconds(1);
    EXPECT_TRUE(Packs::Instance->IsRunning(0));
    // Only played time counts: 100 less the 2 seconds before the absence and the 1 after it is 97.
    // Had the hour away counted, the pack would be over.
    EXPECT_NEAR(Prefs::GetGiftPackTime(0), 97, 2);
    VisitWorldMap();
    // The banner was shown before the visit, so only the icon comes back.
    EXPECT_FALSE(PanelShows());
    EXPECT_TRUE(IconShows(0));
}

}  // namespace
}  // namespace wk
