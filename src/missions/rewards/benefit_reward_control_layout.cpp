/*
 * Builds the nodes of the Benefit Center: the tab bar, a page and a lock for each tab, and the
 * parts that lie over the pages. The calendar and the quiz are components on the panel's own node,
 * each given its page to build in, so the pages must exist first. The video button and the tick
 * hang from the root and do not switch with the pages.
 */
#include "missions/government/government_control.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "missions/rewards/daily_reward_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BenefitRewardControl::OnBuild() {
    const auto frame = BuildScreen({.title = {"benefit reward", "title"}, .header = TabBar::kHeight});
    // One caption for each place, so that a tab's index equals its order; the unused ones stay
    // empty.
    std::vector<TextData> captions(kTabCount);
    captions[kCalendarTab] = {"benefit reward", "daily tab"};
    captions[kQuizTab] = {"overlay", "quiz"};
    tabBar = kit::Tabs(frame.body, "tabs", std::move(captions));
    // The other places hold no gift, so they are left out, and never open.
    for (int order = 0; order < kTabCount; ++order)
        if (order != kCalendarTab && order != kQuizTab) tabBar->LeaveOut(order);
    // Tabs left out get a page and a lock too, since SetupLock and SetupContent go through all
    // six.
    for (int order = 0; order < kTabCount; ++order) {
        tabs[order].content = frame.body.AddChild("content" + std::to_string(order), at::Fill());
        tabs[order].lockContentObj =
            kit::Picture(tabBar->Tab(order).node(), "lockContentObj", at::TopRight(-22, -22, 46, 46), "Icon/lock")
                .node();
    }
    // Starts on the calendar's tab, and DisplayTab moves it later. It gives up its own proportions
    // to fill the tab.
    tabEffImage = kit::Picture(tabBar->Tab(kCalendarTab).node(), "tabEffImage", at::Fill(4));
    tabEffImage->preserveAspect = false;

    BuildGuide(*tabs[kCalendarTab].content);
    node().Add<DailyRewardControl>(*tabs[kCalendarTab].content);
    node().Add<GovernmentControl>(*tabs[kQuizTab].content);

    // It rises from below the screen.
    Node& rail = frame.root.AddChild("rail", at::Bottom(280, 0));
    getMoreRewardBtn =
        kit::VideoButton(rail, "getMoreRewardBtn", at::Centre(0, 0, 450, 140), {"benefit reward", "get more"});
    v_icon = kit::Picture(frame.root, "v_icon", at::Centre(0, 0, 112, 112), "Icon/check").node();
    // Hidden until PlayVIconAnim needs it.
    v_icon->SetActive(false);
}

void BenefitRewardControl::BuildGuide(Node& page) {
    Node& guide = kit::Panel(page, "guideObject", at::TopBand(28, 196, 28), kit::Surface::Steel).node();
    kit::Picture(guide, "calendar", at::Left(112, 2, 170, 170), "Benefit/calendar");
    kit::Words(guide, "guideTopicText", at::Fill(220, 14, 24, 118), kit::Outlined(52).Left().Tinted(palette::kGold),
               {"benefit reward", "daily topic"});
    kit::Words(guide, "guideDescriptionText", at::Fill(220, 78, 24, 18), kit::Outlined(36).Left().Wrapped(),
               {"benefit reward", "daily description"});
}

}  // namespace wk
