/*
 * Checks the settings dialog: its volume sliders, the counts on its notes, and the gift code
 * button that opens with progress in the missions. The first tests run on a gallery page; the
 * later ones boot the city and raise the mission and scene events themselves. Those events reach
 * each living dialog, which is why a second one can be tested beside the first.
 */
#include "ui/settings/setting_dialog.hpp"

#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class SettingsDialog : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        RunFrames(2);
    }
};

TEST_F(SettingsDialog, EachSliderStoresItsOwnVolume) {
    const float sound = PlayerPrefsManager::SoundVol();
    // The music starts from 0 so that the tap, which lands in the middle of the slider, has to
    // store a new value near 0.5.
    Dialog::SettingDialogI->soundSlider[SettingDialog::kMusic]->SetValue(0);
    ASSERT_TRUE(Play("tap settingBtn\nwait 0.5\ntap musicSlider"));
    EXPECT_NEAR(PlayerPrefsManager::MusicVol(), 0.5f, 0.02f);
    EXPECT_EQ(PlayerPrefsManager::SoundVol(), sound);
}

TEST_F(SettingsDialog, TheBarCountsWhatWaitsInside) {
    NumberNotification& notes = Dialog::SettingDialogI->notiControl;
    notes.SetNoteValue(SettingDialog::kNewsNote, 1);
    notes.SetNoteValue(SettingDialog::kRedeemNote, 2);
    // The bar shows the sum 1 + 2 = 3 and the dialog the single counts. Clearing the second note
    // must remove both the 2 and the 3.
    EXPECT_TRUE(Play("wait 0.5\nsee \"3\"\ntap settingBtn\nwait 0.5\nsee \"1\"\nsee \"2\""));
    notes.ResetNoteValue(SettingDialog::kRedeemNote);
    EXPECT_TRUE(Play("wait 0.5\nnot-see \"2\"\nnot-see \"3\""));
}

// The city, whose entry the dialog hears.
class SettingsInTheCity : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(SettingsInTheCity, AGreyedGiftCodeButtonSaysWhatOpensIt) {
    EXPECT_TRUE(Play("tap settingBtn\nwait 0.5\nsee \"Gift code: finish Chapter 2\""));
    // The event's chapter 1 is the one that the label calls Chapter 2.
    MainMission::OnGetRewardDoneChapter(1);
    EXPECT_TRUE(Play("wait 0.1\nsee \"Gift code\""));
}

TEST_F(SettingsInTheCity, GiftCodesUnlockOnlyWhileTheDialogLives) {
    // A second one, as a host built anew for each scene would leave behind.
    SettingDialog& spare = Dialog::Instance->node().Add<SettingDialog>();
    KitButton& redeem = *spare.redeemBtn;
    // Greys the button, raises both events and tells whether either one enabled it again. The
    // chapter passed in drives the first event; the saved chapter and the entry count matter to
    // the second.
    const auto unlocks = [&redeem](int chapter, bool isFirstEntry) {
        redeem.SetInteractable(false);
        MainMission::OnGetRewardDoneChapter(chapter);
        GameController::timesAtMainMenuScene = isFirstEntry ? 1 : 2;
        MainMenuControl::OnInitScene();
        return redeem.IsInteractable();
    };
    MissionDataManager::Instance->mainData.currentMainMissionChapter = 1;
    EXPECT_TRUE(unlocks(1, false));
    // Neither way opens it here: the event is for chapter 2 and the saved chapter is still 1. With
    // 2 saved, the first entry opens it and a later entry does not.
    EXPECT_FALSE(unlocks(2, true));
    MissionDataManager::Instance->mainData.currentMainMissionChapter = 2;
    EXPECT_TRUE(unlocks(2, true));
    EXPECT_FALSE(unlocks(2, false));

    // Its button outlives it here, and must hear nothing more.
    spare.Destroy();
    RunFrames(1);
    EXPECT_FALSE(unlocks(1, true));
}

}  // namespace
}  // namespace wk
