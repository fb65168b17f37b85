/*
 * Plays through the header's level-up dialogs and energy countdown by script, from a record at
 * level 5 with full energy and two tutorial steps already done.
 */
#include "city/assets/user_asset_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class HeaderTest : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"userAssetData": {"level": 5, "listCurrency": {"3": 115}},
                 "tutorialData": {"listDoneTut": ["Language_Region", "Intro_PvP"]}})");
    }
};

TEST_F(HeaderTest, LevelsGainedTogetherAreShownInTurnAndTheLastMayOfferTheAccountLink) {
    // Leaving level 5 takes 6 * 6 times baseExp and leaving level 6 takes 7 * 7, so this sum gains
    // exactly two levels. Levels are shown one higher than stored: 7, then 8.
    UserAssetManager::Instance->AddExp((6 * 6 + 7 * 7) * UserAssetManager::baseExp);
    EXPECT_TRUE(Play(R"(not-see okBtn
        back
        until okBtn 3
        see "7"
        see "No.13"
        see "No.14"
        see "Lv.16"
        tap okBtn
        until okBtn 3
        see "8"
        not-see "No.13"
        not-see LoginDialog
        back
        wait 1
        not-see lockInputPanel
        see "Lv.8"
        see LoginDialog)"));
}

TEST_F(HeaderTest, EnergyCountsDownOnlyBelowItsCeiling) {
    EXPECT_TRUE(Sees("\"115/115\""));
    EXPECT_FALSE(Sees("Energy/timeText"));
    // A pulled record has no countdown, so the first point comes back at once.
    ASSERT_TRUE(UserAssetManager::CheckEnergy(2));
    // The 200 s away outlast the 2:58 still to go, so the last missing point returns and the
    // countdown disappears.
    EXPECT_TRUE(Play(R"(see "114/115"
        until "02:58" 5
        away 200
        until "115/115" 5
        not-see Energy/timeText)"));
}

}  // namespace
}  // namespace wk
