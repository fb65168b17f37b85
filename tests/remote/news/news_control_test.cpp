/*
 * Checks when the news offer a reward for an update, by comparing the version last seen in the
 * player's record with the running one. If they differ, the red dot shows and the button pays
 * once; claiming brings the record up to date, which ends the offer. The tests reach the dialog
 * through the settings, as a player does.
 */
#include "remote/news/update_news_dialog.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "engine/platform/device.hpp"
#include "support/game_test.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace wk {
namespace {

class NewsTest : public GameTest {
protected:
    static std::string& LastVer() { return UserAssetManager::Instance->data.lastVer; }
    static int RedDot() { return Dialog::SettingDialogI->notiControl.Find(SettingDialog::kNewsNote)->CurrentValue(); }
    static KitButton& RewardBtn() { return *Dialog::UpdateNewsDialogI->getRewardNoticeTextBtn; }
    static Number Diamonds() { return UserAssetManager::Instance->Balance(CurrencyType::diamond); }
    // Both conditions are needed: the button has to be on screen and has to accept a tap.
    bool IsRewardOffered() const { return Sees("getRewardNoticeTextBtn") && RewardBtn().IsInteractable(); }

    // The news open over the settings, which stay open when the news close.
    void OpenNews() {
        if (!Sees("newsBtn")) ASSERT_TRUE(Play("include shared/open_settings.pilot"));
        ASSERT_TRUE(Play("tap newsBtn\nwait 0.5"));
        ASSERT_TRUE(Sees("noticeTextContent"));
    }
    void CloseNews() { ASSERT_TRUE(Play("tap UpdateNewsDialog/closeBtn\nwait 1")); }
};

TEST_F(NewsTest, ANewPlayerIsToldButNotPaid) {
    Boot();
    // A new record starts with the current version, so there is nothing to claim.
    EXPECT_EQ(LastVer(), Device::AppVersion());
    EXPECT_EQ(RedDot(), 0);
    OpenNews();
    EXPECT_FALSE(IsRewardOffered());
}

TEST_F(NewsTest, AnUpdatePaysOnceAndTheNextAccountMayStillClaim) {
    Boot(R"({"userAssetData": {"lastVer": "0.9.0"}})");
    EXPECT_EQ(RedDot(), 1);
    const Number before = Diamonds();
    OpenNews();
    ASSERT_TRUE(IsRewardOffered());
    ASSERT_TRUE(Play("tap getRewardNoticeTextBtn\nwait 4"));
    EXPECT_GT(Diamonds(), before);
    EXPECT_EQ(LastVer(), Device::AppVersion());
    EXPECT_EQ(RedDot(), 0);

    const Number paid = Diamonds();
    OpenNews();
    EXPECT_FALSE(IsRewardOffered());
    // Closing the news must not pay out either.
    CloseNews();
    EXPECT_EQ(Diamonds(), paid);

    // As the record of another account that has not seen this version yet.
    LastVer() = "0.9.0";
    // Opening the dialog reads the record again, so a claim made earlier in the same run does not
    // block this one.
    OpenNews();
    EXPECT_TRUE(IsRewardOffered());
}

}  // namespace
}  // namespace wk
