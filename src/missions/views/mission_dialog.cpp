/*
 * Opens the mission dialog, switches its tabs, locks two of them by the player's chapter and ties
 * the red dots to the tabs and to the city's mission button. Loaded user data sets the locks and
 * then the first tab; a claimed chapter sets the locks again. Each opening through
 * OpenMissionDialog refreshes the daily and weekly views first and scrolls the main list in the
 * dialog's setup step.
 */
#include "missions/views/mission_dialog.hpp"

#include "city/overlay/bot_main_menu_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/daily_mission_objs.hpp"
#include "missions/views/main_mission_objs.hpp"
#include "missions/views/weekly_mission_objs.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr NoticeSpot kDotOnMissionBtn{{-35, -45}, {1, 1}};

}  // namespace

void Dialog::OpenMissionDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    MissionDialogI->Setup();
    const auto sort = [] { MissionDialogI->SortViewListMainMission(); };
    OpenDialog({MissionDialogI, Both(sort, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void MissionDialog::OpenOnMainTab() {
    // Choosing the tab before opening keeps the one left from the last visit from showing.
    Dialog::MissionDialogI->OpenTab(kMainTab);
    Dialog::Instance->OpenMissionDialog();
}

void MissionDialog::OnCreate() {
    InitNotes();
    tabBtns->onTap.Add(this, [this](int tab) {
        // OpenTab refuses a locked tab by itself; the test here only keeps the sound from playing.
        if (isUnlock[tab]) PlaySound("01_ClickNext");
        OpenTab(tab);
    });
    PullSourceManager::AfterUserDataReady.Add(this, [this] {
        // The locks go first: isUnlock starts all false, so OpenTab would refuse even the main
        // tab.
        SetupLocks();
        OpenTab(kMainTab);
    });
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int) { SetupLocks(); });
}

void MissionDialog::InitNotes() {
    notifControl.AddNote(missionNote);
    for (const char* tabNote : tabNotes) notifControl.AddNote(tabNote, {missionNote});
    // A change of scene takes every dot off.
    MainMenuControl::OnInitScene.Add(this, [this] {
        for (int tab = 0; tab < kTabCount; ++tab) notifControl.ShowOn(tabNotes[tab], tabBtns->Tab(tab).node());
        notifControl.ShowOn(missionNote, BotMainMenuControl::Instance->missionBtn->node(), kDotOnMissionBtn);
    });
}

void MissionDialog::Setup() {
    LanguageManager::SetTipText(*dailyMissionObjs->tipText);
    DailyMissionControl::UpdateReward();
    weeklyMissionObjs->SortListElements();
}

void MissionDialog::SortViewListMainMission() {
    const auto& isClaimed = MissionDataManager::Instance->mainData.isGetMainMissionReward;
    // No row changes its place here, only the scroll. A first unclaimed index of 4 is within the
    // five rows in view and keeps the top, 5 goes to the bottom. With everything claimed, find
    // returns the end, which also means the bottom.
    const auto firstOpen = std::ranges::find(isClaimed, false) - isClaimed.begin();
    mainMissionObjs->SetViewList(firstOpen < MainMissionObjs::kRowsInView);
}

void MissionDialog::OpenTab(int tabOrder) {
    if (!isUnlock[tabOrder]) return;
    tabBtns->Select(tabOrder);
    for (int tab = 0; tab < kTabCount; ++tab) contentPanels[tab]->SetActive(tab == tabOrder);
}

void MissionDialog::SetupLocks() {
    const int chapter = MissionDataManager::Instance->mainData.currentMainMissionChapter;
    // The comparison is strict: at chapter 5 the daily and weekly tabs are still locked, at 6 they
    // open.
    for (int tab = 0; tab < kTabCount; ++tab) SetupLock(tab, tab == kMainTab || chapter > kRecurringMissionsChapter);
}

void MissionDialog::SetupLock(int order, bool isOpen) {
    isUnlock[order] = isOpen;
    lockContentObj[order]->SetActive(!isOpen);
}

}  // namespace wk
