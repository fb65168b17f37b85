/*
 * Runs the council quiz screen, which shows the question, the four stocks, the tasks and the
 * suggestions. The saved state lives in the data manager, whose events redraw the gauges and the
 * task count, while the screen itself keeps only the answer ticked so far. A tick previews its
 * effects, and the next button then carries it out through the player action and sets up the
 * following question. With no task left, the same button offers more for diamonds. Purchases share
 * one dialog and one way of binding its main button.
 */
#include "missions/government/government_control.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/swinging_icon.hpp"
#include "city/scene/main_menu_control.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/government/answer_government_quiz.hpp"
#include "missions/government/buy_quiz_help.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/government/government_messages.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "story/guide/guide_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/refusal_notice.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk {
namespace {

using Quiz = GovernmentDataManager;

// The key under which the note is added and later updated, so both must use it.
constexpr char kTaskNote[] = "gov task";
constexpr int kTicked = 2;
// This and the tones below are indexed by the band from `ElementState`, from worst to best.
constexpr std::array kBuffStateColor{palette::kRed, Color::Hex(0xFFED99), Color::Hex(0x5BFB59)};
constexpr std::array kBandTone{BarTone::Red, BarTone::Gold, BarTone::Green};

GovernmentData& Data() { return Quiz::Instance->data; }

// Without suggestions the icon shows that a stock will move but not which way.
Sprite EffectIcon(int seconds) {
    if (Data().currentSuggestions <= 0) return kit::Art("Benefit/effect_hidden");
    return kit::Art(seconds > 0 ? "Icon/arrow_up" : "Icon/arrow_down");
}

// With the chapter's quiz mission done, the finger shows the way back to its reward.
void GuideToDoneMission() {
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    // There may be no current chapter, and a negative position means that there is no quiz mission
    // to look up.
    const int mission = chapter ? chapter->CheckHasMission("govQuestion") : -1;
    if (mission >= 0 && chapter->IsDoneMission(mission))
        GuideManager::Instance->StartGuide({InformationControl::Instance->backBtn->node()});
}

}  // namespace

// Subscribes to the manager's events and wires the buttons. Nothing is drawn from the saved state
// until `Setup`.
void GovernmentControl::OnCreate() {
    Quiz::OnElementTimeChange.Add(this, [this](int order, int seconds) { UpdateElementProgress(order, seconds); });
    CooldownTurn& turns = Quiz::Instance->turnDataControl;
    turns.OnTimeChange.Add(this, [this](int seconds) { UpdateTaskTime(seconds); });
    turns.OnTurnChange.Add(this, [this](int turn) { ActionOnChangeTaskTurn(turn); });

    // `order` is captured by value, as each handler runs long after the loop has ended.
    for (int order = 0; order < Quiz::kElements; ++order)
        gauges[order].elementDesBtn->onClick.Add(this, [order] {
            Dialog::Instance->OpenNormalSmallDialog(
                [order] { SetupGovernmentDes(*Dialog::NormalSmallDialogI, order); });
        });
    answerBtn[0]->onClick.Add(this, [this] { OnClickAnswerOption(true); });
    answerBtn[1]->onClick.Add(this, [this] { OnClickAnswerOption(false); });
    nextTaskBtn->onClick.Add(this, [this] { OnClickNextTask(); });
    buySuggestBtn->onClick.Add(this, [this] { OnClickBuySuggestBtn(); });
    buySuggestBtn->price->SetText(std::to_string(Quiz::buyTaskDiamond));
}

void GovernmentControl::OnStart() {
    // The question is filled in here only when the quiz introduction passes the tutorial check.
    if (TutorialDataManager::Instance->CheckTut(TutorialData::introGovernmentQues)) Setup();
}

void GovernmentControl::InitNote() const {
    // The note is added before its value is set, and it counts the tasks available on the quiz
    // tab.
    NumberNotification& notes = BenefitRewardControl::Instance->Notes();
    notes.AddNote(kTaskNote, {BenefitRewardControl::TabNote(BenefitRewardControl::kQuizTab)});
    notes.SetNoteValue(kTaskNote, Data().currentTask);
}

void GovernmentControl::Setup() {
    SetupQues();
    SetupNextTaskText();
    // The events report changes only, so the first values are pushed by hand.
    UpdateTaskTime(Data().cooldownTime);
    for (int order = 0; order < Quiz::kElements; ++order) UpdateElementProgress(order, Data().elementPoint[order]);
}

void GovernmentControl::AnimSuggestBtn() const { suggestSwing->AnimNoticeIcon(); }

void GovernmentControl::StopAnimSuggestBtn() const { suggestSwing->StopAnimNoticeIcon(); }

// Showing

void GovernmentControl::UpdateElementProgress(int order, int seconds) const {
    const Gauge& gauge = gauges.at(order);
    // The band comes from the manager's own state and not from `seconds`, so the stock must be
    // updated before this is called.
    const int band = Quiz::ElementState(order);
    // Converted before dividing, since whole numbers would give an empty bar for any stock below
    // full.
    gauge.elementFillAmount->SetFraction(ToFloat(seconds) / Quiz::kFullStock);
    gauge.elementFillAmount->SetTone(kBandTone[band]);
    gauge.elementFillAmount->label->SetText(Master::ConvertSecond(seconds));
    // The format always writes the sign, so 10 reads "+10%" and -10 reads "-10%".
    gauge.elementBuffText->SetText(fmt::format("{:+}%", Quiz::effectBuffValue[band]));
    gauge.elementBuffText->color = kBuffStateColor[band];
}

void GovernmentControl::UpdateTaskTime(int seconds) const {
    nextTaskTimeText->SetText("government", "next task time", {Master::ConvertSecond(seconds)});
}

void GovernmentControl::ActionOnChangeTaskTurn(int turn) {
    SetupNextTaskText();
    // Only an empty hall needs a question. Setting one up while another is on show would clear the
    // player's tick when a task comes back.
    if (turn > 0 && !audience->IsActive()) SetupQues();
    BenefitRewardControl::Instance->Notes().SetNoteValue(kTaskNote, turn);
}

void GovernmentControl::SetupNextTaskText() const {
    const int tasks = Data().currentTask;
    nextTaskBtn->label->SetText("government", tasks > 0 ? "next task" : "more tasks",
                                {fmt::format("{}/{}", tasks, Quiz::maxTask)});
    // With every task there, no countdown is left to show.
    nextTaskTimeText->SetActive(tasks < Quiz::maxTask);
}

void GovernmentControl::SetupQues() {
    // Cleared before `ShowChoice`, or the last answer's tick and arrows would stay on the new
    // question.
    isChoose1.reset();
    ShowChoice();
    const bool hasTask = Data().currentTask > 0;
    audience->SetActive(hasTask);
    emptyHall->SetActive(!hasTask);
    for (const auto& button : answerBtn) button->SetActive(hasTask);
    namePlate->SetActive(hasTask);
    // The rest describes a question, and all that would show it is hidden by now.
    if (!hasTask) return;

    const int question = Data().currentQuestion;
    titleChar->SetText("government", fmt::format("character {}", Quiz::CharId()));
    quesText->SetText("government", fmt::format("ques {}", question));
    // The answer keys count from zero, so question 7 uses "ans 7_0" and "ans 7_1".
    for (std::size_t i = 0; i < answerBtn.size(); ++i)
        answerBtn[i]->label->SetText("government", fmt::format("ans {}_{}", question, i));
    asker->SetRig(fmt::format("Rigs/Council/{}", Quiz::CharId()));
    asker->Play("talk", "idle");
    // Stops a bubble tween still running, so that two do not scale the same node.
    Tweens::Kill(*bubble);
    DOTweenManager::ScaleOpen(*bubble);
}

void GovernmentControl::ShowChoice() const {
    // `isChoose1` has three states, and this tests whether an answer is ticked, not which one. The
    // second answer turns the button gold too.
    nextTaskBtn->SetTone(isChoose1 ? ButtonTone::Gold : ButtonTone::Gray);
    // An empty choice equals neither true nor false, so both boxes stay unticked.
    answerBtn[0]->icon->sprite = MainMenuControl::TickBox(isChoose1 == true ? kTicked : 0);
    answerBtn[1]->icon->sprite = MainMenuControl::TickBox(isChoose1 == false ? kTicked : 0);
    for (int order = 0; order < Quiz::kElements; ++order) {
        // Zero hides the icon, both before a choice and for a stock that the answer leaves alone.
        // An answer worth 600 shows the up arrow and one worth -600 the down arrow, if suggestions
        // are left.
        const int seconds = isChoose1 ? Quiz::Instance->ElementPoint(*isChoose1, order) : 0;
        gauges[order].elementStateIcon->SetActive(seconds != 0);
        gauges[order].elementStateIcon->sprite = EffectIcon(seconds);
    }
    const int suggestions = Data().currentSuggestions;
    buySuggestBtn->SetActive(suggestions <= 0);
    suggestionsText->SetActive(suggestions > 0);
    suggestionsText->SetText("government", "suggestions left", {std::to_string(suggestions)});
}

// Answering and buying

void GovernmentControl::OnClickAnswerOption(bool isAnswer1) {
    PlaySound("01_ClickNext");
    isChoose1 = isAnswer1;
    ShowChoice();
}

// With tasks left but no answer ticked, a click does nothing.
void GovernmentControl::OnClickNextTask() {
    if (Data().currentTask <= 0)
        OfferTasks();
    else if (isChoose1)
        Answer(*isChoose1);
}

void GovernmentControl::Answer(bool isAnswer1) {
    const AnswerGovernmentQuiz action{isAnswer1};
    // Comes before the sound and the blinking, so a refused answer leaves the screen as it was.
    if (Check(action)) return;
    PlaySound("council_gavel");
    for (const Gauge& gauge : gauges) {
        DOTweenManager::ScaleBlinkEffect(gauge.elementBuffText->node());
        DOTweenManager::ScaleBlinkEffect(*gauge.nameTextTrans);
    }
    Execute(action);
    // Called directly, because the turn event leaves a visible question alone. It must follow
    // `Execute`, which draws the next question.
    SetupQues();
    GuideToDoneMission();
}

// A refusal leaves the offer open.
template <class Purchase>
void GovernmentControl::BindPurchase(Purchase action, Action onPaid) {
    // `Set` replaces the handler of the dialog's earlier use, where adding one could make a single
    // click buy twice. The check runs at the click, since the player's diamonds may have changed
    // while the offer was open.
    Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [action, onPaid] {
        if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
        Execute(action);
        MusicGlobal::Instance->PlayBuySound();
        Dialog::Instance->OnClickCloseDialog();
        Call(onPaid);
    });
}

void GovernmentControl::OfferTasks() {
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        // The dialog is filled inside the opening callback, where `NormalSmallDialogI` is the one
        // just opened.
        SetBuyMoreTurn(*Dialog::NormalSmallDialogI, Quiz::maxTask, Offer(BuyQuizTasks{}).amount);
        BindPurchase(BuyQuizTasks{}, {});  // the tasks coming back set the question up
    }));
}

void GovernmentControl::OnClickBuySuggestBtn() {
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        SetBuyGovernmentSuggest(*Dialog::NormalSmallDialogI, Quiz::suggestionsBuy, Offer(BuyQuizSuggestions{}).amount);
        // Buying suggestions raises no turn event, so the arrows, the count and the buy button are
        // redrawn here. The ticked answer stays.
        BindPurchase(BuyQuizSuggestions{}, [this] { ShowChoice(); });
    }));
}

}  // namespace wk
