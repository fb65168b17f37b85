#include "ui/settings/setting_dialog.hpp"

#include "foundation/prefs/player_prefs_manager.hpp"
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
    Dialog::SettingDialogI->soundSlider[SettingDialog::kMusic]->SetValue(0);
    ASSERT_TRUE(Play("tap settingBtn\nwait 0.5\ntap musicSlider"));
    EXPECT_NEAR(PlayerPrefsManager::MusicVol(), 0.5f, 0.02f);
    EXPECT_EQ(PlayerPrefsManager::SoundVol(), sound);
}

TEST_F(SettingsDialog, TheBarCountsWhatWaitsInside) {
    NumberNotification& notes = Dialog::SettingDialogI->notiControl;
    notes.SetNoteValue(SettingDialog::kNewsNote, 1);
    notes.SetNoteValue(SettingDialog::kRedeemNote, 2);
    EXPECT_TRUE(Play("wait 0.5\nsee \"3\"\ntap settingBtn\nwait 0.5\nsee \"1\"\nsee \"2\""));
    notes.ResetNoteValue(SettingDialog::kRedeemNote);
    EXPECT_TRUE(Play("wait 0.5\nnot-see \"2\"\nnot-see \"3\""));
}

}  // namespace
}  // namespace wk
