/*
 * Opens the settings, shows notice numbers on the news and redeem buttons, and locks or opens gift
 * codes. The lock is set from saved progress at the first main menu, and lifted later by the
 * chapter reward event.
 */
#include "ui/settings/setting_dialog.hpp"

#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"

namespace wk {
namespace {

constexpr int kGiftCodeChapter = 1;

}  // namespace

void Dialog::OpenSettingDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({SettingDialogI, std::move(onSetupDialog), std::move(onCloseDialog)});
}

void SettingDialog::OnCreate() {
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int chapter) { OnGetMainMissionDone(chapter); });
    // Added first, because the two notes below name it as the one they count towards.
    notiControl.AddNote(kSettingNote);
    AddNoteOn(kNewsNote, newsBtn->node());
    AddNoteOn(kRedeemNote, redeemBtn->node());
    MainMenuControl::OnInitScene.Add(this, [this] { OnInitScene(); });
}

// These dots outlast the scene, as the dialog does.
void SettingDialog::AddNoteOn(const char* name, Node& button) {
    notiControl.AddNote(name, {kSettingNote});
    // The callback holds the node by reference, so the node must outlive the watch.
    notiControl.Watch(name, &button, [&button](int value) {
        if (value != 0)
            NoticeEffectManager::Instance->SetNoticeNumberIcon(button, value, kDotCorner, false);
        else
            NoticeEffectManager::Instance->SetOffNoticeNumberIcon(button);
    });
}

void SettingDialog::OnGetMainMissionDone(int chapter) {
    if (chapter == kGiftCodeChapter) OpenRedeem(true);
}

// A greyed button says what opens it.
void SettingDialog::OpenRedeem(bool isOpen) {
    redeemBtn->SetInteractable(isOpen);
    // The locked text names chapter 1 + 1 = 2, the one the player reaches by finishing chapter 1.
    if (isOpen)
        redeemBtn->label->SetText("setting", "gift code");
    else
        redeemBtn->label->SetText("setting", "gift code locked", {std::to_string(kGiftCodeChapter + 1)});
}

void SettingDialog::OnInitScene() {
    // Later visits keep the button's state, which the reward event updates.
    if (GameController::timesAtMainMenuScene != 1) return;
    // Chapter 1 is still locked; from chapter 2 on, codes are open.
    OpenRedeem(MissionDataManager::Instance->mainData.currentMainMissionChapter > kGiftCodeChapter);
}

}  // namespace wk
