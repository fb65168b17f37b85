/*
 * Builds the dialog's frame, its tab bar and one content panel for each tab, then puts the three
 * views on their panels. The tab bar comes first because the lock pictures hang on its tabs.
 */
#include "missions/views/daily_mission_objs.hpp"
#include "missions/views/main_mission_objs.hpp"
#include "missions/views/mission_dialog.hpp"
#include "missions/views/weekly_mission_objs.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void MissionDialog::OnBuild() {
    const auto frame =
        BuildFrame("MissionDialog", {1140, 1860}, {.title = {"mission", "dialog title"}, .header = TabBar::kHeight});
    tabBtns = kit::Tabs(frame.body, "tabBtns",
                        {{"mission", "story tab"}, {"mission", "daily tab"}, {"mission", "weekly tab"}});
    // The tab's own label is kept, so that the chapter number can be written on the tab.
    mainMissionChapterNumberText = tabBtns->Tab(kMainTab).label;

    // Same order as the Tab enum, since one index picks the name, the panel and the tab.
    constexpr std::array kPanelNames{"mainPanel", "dailyPanel", "weeklyPanel"};
    for (int tab = 0; tab < kTabCount; ++tab) {
        contentPanels[tab] = frame.body.AddChild(kPanelNames[tab], at::Fill());
        lockContentObj[tab] =
            kit::Picture(tabBtns->Tab(tab).node(), "lock", at::TopRight(-30, -14, 72, 72), "Icon/lock").node();
    }
    mainMissionObjs = contentPanels[kMainTab]->Add<MainMissionObjs>();
    dailyMissionObjs = contentPanels[kDailyTab]->Add<DailyMissionObjs>();
    weeklyMissionObjs = contentPanels[kWeeklyTab]->Add<WeeklyMissionObjs>();
}

}  // namespace wk
