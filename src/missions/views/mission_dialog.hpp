// The player's window on the missions: a tab each for the chapter, the day and the week, and their red dots.
#pragma once

#include <array>

#include "ui/dialog/dialog_base.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk {

class DailyMissionObjs;
class MainMissionObjs;
class WeeklyMissionObjs;

// It holds the tabs and the dots. Each tab's view is a component on that tab's content panel, filled by the tab's own
// controller, also while the dialog is hidden.
class MissionDialog : public DialogBase {
public:
    enum Tab { kMainTab, kDailyTab, kWeeklyTab, kTabCount };

    // The daily and weekly tabs open once this chapter has been rewarded.
    static constexpr int kRecurringMissionsChapter = 5;
    static constexpr const char* missionNote = "total mission";
    static constexpr std::array<const char*, kTabCount> tabNotes{"tab0", "tab1", "tab2"};

    // What the city's mission buttons do.
    static void OpenOnMainTab();

    void Setup();
    void SortViewListMainMission();
    // A locked tab ignores it.
    void OpenTab(int tabOrder);

    NumberNotification notifControl;  // a mission's note goes under its tab's
    Ref<ChangeTextLanguageControl> mainMissionChapterNumberText;
    Ref<MainMissionObjs> mainMissionObjs;
    Ref<DailyMissionObjs> dailyMissionObjs;
    Ref<WeeklyMissionObjs> weeklyMissionObjs;

private:
    void OnBuild() override;
    void OnCreate() override;
    void InitNotes();
    void SetupLocks();
    void SetupLock(int order, bool isOpen);

    Ref<TabBar> tabBtns;
    std::array<Ref<Node>, kTabCount> contentPanels;  // each covers the paper, 1068 x 1618
    std::array<Ref<Node>, kTabCount> lockContentObj;
    std::array<bool, kTabCount> isUnlock{};
};

}  // namespace wk
