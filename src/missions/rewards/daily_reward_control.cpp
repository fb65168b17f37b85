/*
 * Runs the login calendar: a box for each day, and a second claim of today's after a video.
 * Today's box goes straight to the view of the cards, while a missed one first passes a dialog and
 * a video; both end in OnClickGetReward, which claims and then updates the dots. The statuses live
 * in DailyRewardDataManager, and a box's note decides whether it can be pressed. Init needs the
 * tab's note to exist already.
 */
#include "missions/rewards/daily_reward_control.hpp"

#include "city/scene/main_menu_control.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "missions/rewards/claim_login_reward.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/rewards/reward_messages.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr int kTab = BenefitRewardControl::kCalendarTab;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kHighlightGrowth{30, 30};
constexpr Vec2 kFlickerGrowth{60, 60};
constexpr float kRaysTurnSeconds = 14;

BenefitRewardControl& Centre() { return *BenefitRewardControl::Instance; }
// A reference, so that GiveUp can write through it. An order out of range throws.
int& Status(int order) { return DailyRewardDataManager::Instance->data.dailyStatus.at(order); }
// The tab's order comes before the box's, so box 3 of tab 0 has the note "03".
std::string BoxNote(int order) { return std::to_string(kTab) + std::to_string(order); }
std::string SecondChanceNote() { return std::to_string(kTab) + "2nd chance"; }

}  // namespace

void DailyRewardControl::Init() {
    // Set before the boxes, since InitDay compares each with today. It must be a valid index into
    // the days.
    currentRewardOrder = WorldClockManager::numberOfDayInWeek;
    for (int order = 0; order < kDays; ++order) InitDay(order);
    Node& todayMark = *days[currentRewardOrder].todayMark;
    todayMark.SetActive(true);
    DOTweenManager::Rotate(*todayMark.Find("rays"), kRaysTurnSeconds);

    NumberNotification& notes = Centre().Notes();
    notes.AddNote(SecondChanceNote(), {BenefitRewardControl::TabNote(kTab)});
    notes.Watch(SecondChanceNote(), this, [this](int) {
        // The button lies outside the calendar's page, so a change of the note must not bring it
        // up over another tab.
        if (Centre().CurrentDisplay() == kTab) UpdateVideoRewardBtn();
    });
    notes.SetNoteValue(SecondChanceNote(), IsHasSecondChanceToGetReward());
    Centre().getMoreRewardBtn->onClick.Set(this, [this] { OnClickVideoReward(); });
}

void DailyRewardControl::InitDay(int order) {
    KitButton& box = *days[order].tickBoxBtn;
    // Only today's box is claimed without a video. Later days also fall to the second branch, but
    // their note starts at 0, which keeps them from being pressed.
    box.onClick.Set(this, [this, order] {
        if (order == currentRewardOrder)
            ShowNormalReward(order, true);
        else
            OnClickMissedRewardBox(order);
    });
    // The chest only shows what is inside; this view gets no claim button.
    days[order].rewardCoffer->onClick.Set(
        this, [] { Dialog::Instance->OpenCardPackageView(LoginRewardCards(), CardPackageViewDialog::RewardTexts()); });
    ShowStatus(order);

    NumberNotification& notes = Centre().Notes();
    notes.AddNote(BoxNote(order), {BenefitRewardControl::TabNote(kTab)});
    // The note is both the red dot and the switch of the box: any value but 0 makes it pressable
    // and flickering. The capture refers to the button itself, so it stays valid after InitDay
    // returns.
    notes.Watch(BoxNote(order), this, [&box](int value) {
        box.SetInteractable(value != 0);
        if (value != 0)
            NoticeEffectManager::Instance->SetPurpleFlicker(box.node(), MainMenuControl::PurpleFlicker(),
                                                            kFlickerGrowth);
        else
            NoticeEffectManager::Instance->SetOffPurpleFlicker(box.node());
    });
    // With today at 3, untaken boxes 0 to 3 get a dot and boxes from 4 on get none. A box taken or
    // given up gets none either.
    notes.SetNoteValue(BoxNote(order), Status(order) == DailyRewardData::kNotTaken && order <= currentRewardOrder);
}

void DailyRewardControl::ShowStatus(int order) const {
    const int status = Status(order);
    const Day& day = days[order];
    day.tickBoxBtn->face->sprite = MainMenuControl::TickBox(status);
    // Relies on the numeric order of the statuses, so a new one must be placed with this
    // comparison in mind.
    day.rewardCoffer->face->sprite = LoadSource::Chest(status >= DailyRewardData::kTaken);
    day.rewardCoffer->face->color = status == DailyRewardData::kGivenUp ? LoadSource::grayColor : kWhite;
}

bool DailyRewardControl::IsHasSecondChanceToGetReward() const {
    return Status(currentRewardOrder) == DailyRewardData::kTaken;
}

void DailyRewardControl::AnimSetupDailyReward() const {
    // Stops a slide left from an earlier visit, so that two do not move the page at once.
    Tweens::Kill(*bgContent);
    DOTweenManager::TweenMoveAnchorTime(*bgContent, {0, bgContent->Size().y}, {0, 0}, kSlideSeconds)
        .SetEase(Ease::OutBack);
}

// The highlight goes on and off with the button, so it does not linger once the second reward is
// taken.
void DailyRewardControl::UpdateVideoRewardBtn() {
    Node& button = Centre().getMoreRewardBtn->node();
    button.SetActive(IsHasSecondChanceToGetReward());
    if (button.IsActive())
        NoticeEffectManager::Instance->SetHighlight(button, kHighlightGrowth);
    else
        NoticeEffectManager::Instance->SetOffHighlight(button);
}

// Claiming

void DailyRewardControl::OnClickMissedRewardBox(int order) {
    // The dialog is shared, so its buttons are set up anew at each opening and carry the order of
    // the box that was pressed.
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, order] {
        NormalSmallDialog& dialog = *Dialog::NormalSmallDialogI;
        SetupMissedReward(dialog);
        dialog.btn[NormalSmallDialog::kVideo]->onClick.Set(this, [this, order] {
            Dialog::Instance->OnClickCloseDialog();
            // A missed box has not been claimed yet, so this still counts as its first claim even
            // though it costs a video.
            ShowRewardAfterVideo(order, true);
        });
        KitButton& giveUp = *dialog.btn[NormalSmallDialog::kMain];
        giveUp.SetActive(true);
        giveUp.SetTone(ButtonTone::Red);
        giveUp.label->SetText("benefit reward", "give up");
        giveUp.onClick.Set(this, [this, order] { GiveUp(order); });
    }));
}

// Final for this box: its status is no longer kNotTaken, so Check refuses a first claim, and it
// was never taken, so a second is locked.
void DailyRewardControl::GiveUp(int order) {
    Dialog::Instance->OnClickCloseDialog();
    Status(order) = DailyRewardData::kGivenUp;
    ShowStatus(order);
    Centre().Notes().ResetNoteValue(BoxNote(order));
}

void DailyRewardControl::OnClickVideoReward() {
    // A box given up has no case and does nothing. Today's does not get that status here, since
    // only other days open the dialog that offers it.
    switch (Status(currentRewardOrder)) {
        case DailyRewardData::kNotTaken:
            return NoticeText::Instance->ShowFlashText("benefit reward", "get the reward first");
        case DailyRewardData::kTaken: return ShowRewardAfterVideo(currentRewardOrder, false);
        case DailyRewardData::kTakenTwice:
            return NoticeText::Instance->ShowFlashText("benefit reward", "received the second reward");
    }
}

// The video grants nothing by itself; it leads to the same view of the cards, where the player
// still has to claim.
void DailyRewardControl::ShowRewardAfterVideo(int order, bool isTheFirstReceive) {
    AdManager::ShowRewardAd(WhileAlive(this, [=, this] { ShowNormalReward(order, isTheFirstReceive); }));
}

void DailyRewardControl::ShowNormalReward(int order, bool isTheFirstReceive) {
    const auto offer = [=, this] {
        CardPackageViewDialog& dialog = *Dialog::CardPackageViewDialogI;
        dialog.SetNormalBtnClaim();
        // Set at each opening, so that the button claims the box and the turn of this offer, not
        // those of the one before.
        dialog.normalBtn->onClick.Set(this, [=, this] { OnClickGetReward(order, isTheFirstReceive); });
    };
    Dialog::Instance->OpenCardPackageView(LoginRewardCards(), CardPackageViewDialog::RewardTexts(),
                                          WhileAlive(this, offer));
}

void DailyRewardControl::OnClickGetReward(int order, bool isTheFirstReceive) {
    Dialog::Instance->OnClickCloseDialog();
    const ClaimLoginReward action{order, isTheFirstReceive};
    // The status may have changed since the view was opened. Execute would refuse too, but
    // returning here also keeps the stamp from playing for a claim that failed.
    if (Check(action)) return;
    Execute(action);
    // The box is redrawn only once the tick has landed on it, though its status has already
    // changed.
    if (isTheFirstReceive)
        Centre().PlayVIconAnim(days[order].tickBoxBtn->node().WorldPosition(), [this, order] { ShowStatus(order); });
    // Today's first claim turns the second chance on, and the second claim turns it off. Claiming
    // a missed box leaves it as it was, since only today's status is read.
    Centre().Notes().SetNoteValue(SecondChanceNote(), IsHasSecondChanceToGetReward());
    Centre().Notes().ResetNoteValue(BoxNote(order));
}

}  // namespace wk
