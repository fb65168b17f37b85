/*
 * Opens the VIP panel and reads it through UI scripts, once while the player's level and the day
 * change and once page by page. The first test changes the game state behind the open panel and
 * expects it to update without being opened again. The second walks through the pages and looks at
 * the six benefit slots on each.
 */
#include "city/assets/user_asset_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/vip/vip_panel_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using VipPanel = GameTest;

TEST_F(VipPanel, FollowsTheLevelAndTheDayWhileItIsOpen) {
    // With isGetVipReward set, the next level reward is still waiting for its level, so there is
    // no notice icon and no Claim button.
    Boot(R"({"userAssetData": {"currentVipReward": 1, "isGetVipReward": true}})");
    VipPanelManager::Instance->OpenPanel(false);
    ASSERT_TRUE(Play(R"(wait 0.1
        not-see previousPage
        not-see vipRewardBg/noticeIcon
        tap vipRewardBtn
        wait 0.5
        not-see "Claim"
        back
        wait 0.5
        tap dailyRewardBtn
        wait 0.5
        tap "Claim"
        wait 0.5
        see dailyRewardText)"));

    // The day ends and the points arrive with the panel open. The text for the taken daily reward
    // has to go, and the panel has to move to the top level, where there is no next page and no
    // hint.
    WorldClockManager::OnEndDay();
    UserAssetManager::Instance->AddVipPoint(1'000'000);
    EXPECT_TRUE(Play(R"(wait 0.1
        not-see dailyRewardText
        see "VIP 12 Benefits"
        see vipRewardBg/noticeIcon
        not-see nextPage
        not-see vipProgress/hint
        not-see getVipRewardText)"));
}

// A slot of the list is shown only with something in it: a benefit, or the promise of more at the next levels.
TEST_F(VipPanel, ShowsNoEmptySlotOnAnyLevel) {
    Boot();
    VipPanelManager::Instance->OpenPanel(false);
    RunSeconds(0.1);
    int hidden = 0;
    // There are vipMax + 1 pages, so vipMax taps on nextPage are enough and the last page gets
    // none.
    for (int level = 1; level <= UserAssetManager::vipMax + 1; ++level) {
        for (int i = 0; i < 6; ++i) {
            const std::string slot = "list/benefit" + std::to_string(i);
            if (!Sees(slot)) {
                ++hidden;
                continue;
            }
            EXPECT_TRUE(Sees(slot + "/line/text") || Sees(slot + "/vacant/text")) << slot << " on level " << level;
        }
        if (level <= UserAssetManager::vipMax) ASSERT_TRUE(Play("tap nextPage\nwait 0.1"));
    }
    // At least one slot must have been hidden, or the walk would not have shown that empty slots
    // disappear.
    EXPECT_GT(hidden, 0);
}

}  // namespace
}  // namespace wk
