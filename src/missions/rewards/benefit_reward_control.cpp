/*
 * Runs the tabbed panel: the tab on show, the locks, the red dots and the stamped tick. OnCreate
 * ties the panel to its building, whose notification control holds the dots, and OnStart then sets
 * up the notes, the two pages and the locks. Both a tap and an opening go through DisplayTab,
 * which refuses a locked tab and otherwise lets SetupContent switch the pages.
 */
#include "missions/rewards/benefit_reward_control.hpp"

#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/government/government_control.hpp"
#include "missions/rewards/daily_reward_control.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

constexpr float kTabEffectFps = 24;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSecondRewardHeight = 180;
constexpr float kStampSeconds = 0.3f;
constexpr float kStampScale = 5;
constexpr NoticeSpot kTabSpot{{20, 0}, {0, 1}};  // clear of a narrow tab's caption
constexpr NoticeSpot kBenefitsBtnSpot{{10, 50}, {0, 0}};
constexpr NoticeSpot kQuizTitleSpot{{0, 0}, {1, 1}};

}  // namespace

void BenefitRewardControl::OnCreate() {
    building = ConstructionManager::GetBuilding(BuildingType::Benefit);
    building->twPanel = this;
    tabBar->onTap.Add(this, [this](int order) {
        // The last tab is ignored without a sound. For the rest, the lock is left to DisplayTab.
        if (order == kTabCount - 1) return;
        PlaySound("01_ClickNext");
        DisplayTab(order);
    });
}

void BenefitRewardControl::OnStart() {
    // The tabs' notes come first, because the calendar hangs its own notes under them.
    InitNote();
    DailyRewardControl::Instance->Init();
    GovernmentControl::Instance->InitNote();
    for (int order = 0; order < kTabCount; ++order) SetupLock(order, order == kCalendarTab);
    // The loop has just locked the quiz; this opens it if the tutorial check allows.
    SetupLock(kQuizTab, TutorialDataManager::Instance->CheckTut(TutorialData::introGovernmentQues));
}

NumberNotification& BenefitRewardControl::Notes() const { return building->notifControl; }

void BenefitRewardControl::InitNote() {
    const std::string& towerNote = building->towerNote->nameNote;
    const UIMainMenuControl& overlay = *UIMainMenuControl::Instance;
    Notes().ShowOn(towerNote, overlay.benefitsBtn->node(), kBenefitsBtnSpot);
    for (int order = 0; order < kTabCount; ++order) {
        Notes().AddNote(TabNote(order), {towerNote});
        Notes().ShowOn(TabNote(order), tabBar->Tab(order).node(), kTabSpot);
    }
    Notes().ShowOn(TabNote(kQuizTab), *overlay.govQuesTitle, kQuizTitleSpot);
}

void BenefitRewardControl::SetupLock(int order, bool isUnlock) {
    // The checked access throws on a bad order, so the plain one below it is in range.
    tabs.at(order).isUnlock = isUnlock;
    tabs[order].lockContentObj->SetActive(!isUnlock);
}

void BenefitRewardControl::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    DisplayTab(currentDisplay);
    // Ends the loop of an earlier opening, so that two never drive the same image.
    tabEffect.Stop();
    tabEffect =
        Master::PlayAnimationFPS(*tabEffImage, MainMenuControl::Instance->tabEffect, kTabEffectFps, true, *this);
}

void BenefitRewardControl::ClosePanel() {
    FullSizePanel::ClosePanel();
    tabEffect.Stop();
    GovernmentControl::Instance->StopAnimSuggestBtn();
}

void BenefitRewardControl::DisplayTab(int order) {
    if (!tabs.at(order).isUnlock) return;
    currentDisplay = order;
    tabBar->Select(order);
    // One effect image serves all the tabs, so it moves to the selected one.
    tabEffImage->node().SetParent(tabBar->Tab(order).node());
    SetupContent(order);
}

void BenefitRewardControl::SetupContent(int order) {
    for (int i = 0; i < kTabCount; ++i) tabs[i].content->SetActive(i == order);
    // The button stands outside the pages, so it is hidden here for each tab, and the calendar's
    // last step below shows it again if a second reward is due.
    getMoreRewardBtn->SetActive(false);
    if (order == kQuizTab) GovernmentControl::Instance->AnimSuggestBtn();
    if (order != kCalendarTab) return;

    DailyRewardControl::Instance->AnimSetupDailyReward();
    Node& button = getMoreRewardBtn->node();
    // Ends a slide still under way from an earlier visit, which would pull against the new one.
    Tweens::Kill(button);
    DOTweenManager::TweenMoveAnchorTime(button, {0, -kSecondRewardHeight}, {0, kSecondRewardHeight}, kSlideSeconds)
        .SetEase(Ease::OutBack);
    DailyRewardControl::Instance->UpdateVideoRewardBtn();
}

// The icon starts from its resting place and shrinks from five times its size as it flies. Both
// tweens last equally long, so the end of the scaling also marks the arrival; the icon is hidden
// before the caller's step runs.
void BenefitRewardControl::PlayVIconAnim(Vec2 to, Action onDone) {
    v_icon->SetActive(true);
    v_icon->placement.position = {};
    DOTweenManager::TweenMoveTime(*v_icon, to, kStampSeconds, DOTweenManager::Space::World);
    DOTweenManager::TweenScale(*v_icon, kStampScale, 1.0f, kStampSeconds).OnComplete([this, onDone] {
        v_icon->SetActive(false);
        PlaySound("calendar_stamp");
        Call(onDone);
    });
}

}  // namespace wk
