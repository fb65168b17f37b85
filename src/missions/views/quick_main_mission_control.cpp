/*
 * Chooses one main mission for the city's banner, keeps its text current and turns a tap into
 * either a claim or a way to the mission. Events about the chapter, a finished mission or a
 * claimed reward choose the mission afresh; a mere change of progress only redraws the text. The
 * choice is kept in currentQuickMission, which the drawing and the tap both read. A tap opens the
 * reward view, whose button gets its action from the mission's state.
 */
#include "missions/views/quick_main_mission_control.hpp"

#include "city/overlay/ui_main_menu_control.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/mission_dialog.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/widgets/text_run_hozirontal.hpp"

namespace wk {
namespace {

constexpr std::array missionTextColor{kWhite, palette::kGreen};  // below its target, and at it
constexpr int kHintDelayAfterTap = 6;                            // seconds

UIMainMenuControl& Overlay() { return *UIMainMenuControl::Instance; }
// Empty while there is no chapter, so it has to be tested before it is read through, or be reached
// with an order that was chosen from it.
const std::optional<MainMissionChapterBase>& Chapter() { return MissionDataManager::currentMainMissionChapter; }

}  // namespace

void QuickMainMissionControl::OnCreate() {
    MissionDataManager::OnMainMissionChapterReady.Add(this, [this](bool hasChapter) { OnStartChapter(hasChapter); });
    MissionDataManager::OnSingleMainMissionDone.Add(this, [this](int) { UpdateQuickMission(); });
    MainMission::OnGetRewardDoneSingleMission.Add(this, [this](int) { UpdateQuickMission(); });
    MissionDataManager::OnMainMissionChangeValue.Add(this, [this](int order) {
        // Progress on any other mission leaves the banner as it is; one that gets done is picked
        // up by OnSingleMainMissionDone above.
        if (order == currentQuickMission) UpdateQuickMissionText();
    });
}

void QuickMainMissionControl::OnStart() {
    Overlay().quickMissionBg->onClick.Add(this, MissionDialog::OpenOnMainTab);
    Overlay().quickMissionBtn->onClick.Add(this, [this] { OnClickQuickMission(); });
    // With a chapter but without the tutorial step, neither branch runs, and showing the banner is
    // left to a later OpenQuickMission.
    if (!Chapter())
        OnStartChapter(false);
    else if (TutorialDataManager::Instance->CheckTut(TutorialData::upgradeFactory))
        OpenQuickMission();
}

void QuickMainMissionControl::OpenQuickMission() {
    Overlay().quickMission->SetActive(true);
    Overlay().InitFocusQuickMission(0);
    // This comes last because, without a chapter, it takes back both the banner and the hint that
    // were just switched on.
    OnStartChapter(Chapter().has_value());
}

void QuickMainMissionControl::OnStartChapter(bool hasChapter) {
    if (hasChapter) {
        // The texts are refreshed but the banner is not switched on, so a chapter that becomes
        // ready early does not reveal it.
        UpdateQuickMission();
        UpdateQuickMissionChapter();
    } else {
        currentQuickMission = kNone;
        Overlay().StopFocusMainMission();
        Overlay().quickMission->SetActive(false);
    }
}

void QuickMainMissionControl::UpdateQuickMission() {
    currentQuickMission = CurrentQuickMission();
    UpdateQuickMissionText();
}

// A reward that waits comes before any mission that is still to be done.
int QuickMainMissionControl::CurrentQuickMission() {
    // Remembers the first unclaimed mission while the loop goes on looking for a finished one.
    // With 0 claimed, 1 and 2 in progress and 3 done, the answer is 3; were 3 not done, it would
    // be 1. With all claimed it stays kNone.
    int firstOpen = kNone;
    for (int order = 0; order < MainMissionData::kMissionCount; ++order) {
        if (MissionDataManager::Instance->mainData.isGetMainMissionReward[order]) continue;
        if (Chapter()->IsDoneMission(order)) return order;
        if (firstOpen == kNone) firstOpen = order;
    }
    return firstOpen;
}

std::array<TextData, 2> QuickMainMissionControl::QuickMissionDes(int order) {
    return {Chapter()->DesText(order), {"general", "blank text", {"(" + Chapter()->ProcessMission(order) + ")"}, " "}};
}

void QuickMainMissionControl::UpdateQuickMissionText() const {
    KitButton& button = *Overlay().quickMissionBtn;
    button.SetActive(currentQuickMission != kNone);
    // Has to leave before Chapter() is read: with kNone there may be no chapter, and -1 is no
    // mission order.
    if (currentQuickMission == kNone) return;

    const bool isDone = Chapter()->IsDoneMission(currentQuickMission);
    const auto [description, progress] = QuickMissionDes(currentQuickMission);
    TextRunHozirontal& line = *Overlay().quickMissionText;
    line.SetTextRun(description, progress);
    // The colour is set after SetTextRun and on every copy of the running line, so that no part
    // passes by in the old colour. False picks white, true green.
    for (const auto& copy : line.textRun) copy->text->color = missionTextColor[isDone];
    button.SetTone(isDone ? ButtonTone::Gold : ButtonTone::Green);
    button.label->SetText("UI", isDone ? "claim" : "active");
}

void QuickMainMissionControl::UpdateQuickMissionChapter() {
    Overlay().quickMissionTitleText->SetText(MainMission::GetTitleChapter(Chapter()->IdChapter())[0]);
}

void QuickMainMissionControl::OnClickQuickMission() {
    if (!Chapter() || currentQuickMission == kNone) return;
    // Starts the hint over with a delay of 6 seconds, where OpenQuickMission uses 0.
    Overlay().InitFocusQuickMission(kHintDelayAfterTap);
    // Fixed now: another mission may reach its target, and take over the banner, while the view is open.
    const int order = currentQuickMission;
    const CardList rewards = MissionDataManager::GetInforRewards(order);
    // Done or not is asked when the view is set up, not at the tap, so a mission that finishes in
    // between is offered as a claim.
    const auto setup = [this, order, rewards] {
        const auto [description, progress] = QuickMissionDes(order);
        Dialog::CardPackageViewDialogI->descriptText->SetText(description);
        Dialog::CardPackageViewDialogI->descriptText->AddText(progress);
        if (Chapter()->IsDoneMission(order))
            MainMission::Instance->OfferClaim(order);
        else
            OfferGoTo(order);
    };
    Dialog::Instance->OpenCardPackageView(rewards, CardPackageViewDialog::RewardTexts()[0], WhileAlive(this, setup));
}

void QuickMainMissionControl::OfferGoTo(int order) {
    CardPackageViewDialog& view = *Dialog::CardPackageViewDialogI;
    view.SetGoToBtn();
    // Set, not Add: the view is shared with other callers such as the VIP panel, and their action
    // must not stay on the button.
    view.normalBtn->onClick.Set(this, [order] {
        // Closing comes first, so that it applies to this view and not to something GoToMission
        // may open.
        Dialog::Instance->OnClickCloseDialog();
        MainMission::GoToMission(order);
    });
}

}  // namespace wk
