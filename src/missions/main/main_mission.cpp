/*
 * Connects the mission counters of MissionDataManager to the eight rows of the mission dialog. A
 * new chapter fills the rows; later changes refresh the progress, the button and the notification
 * of the rows concerned. A row's button leads either to the place where the mission is done or to
 * its claim. When the last mission is claimed, or when the main scene opens with a chapter reward
 * still due, the chapter's cards are revealed one by one and then granted together.
 */
#include "missions/main/main_mission.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/text/language_manager.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/main/claim_main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/complete_main_mission_dialog.hpp"
#include "missions/views/main_mission_objs.hpp"
#include "missions/views/mission_dialog.hpp"
#include "story/script/story_control.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr int kMissionCount = MainMissionData::kMissionCount;
// Up to this chapter the missions open one after another.
constexpr int kLastOrderedChapter = 4;
constexpr float kReminderSeconds = 2;

MainMissionData& Record() { return MissionDataManager::Instance->mainData; }
// Dereferences an optional, so callers must be sure that a chapter is open.
const MainMissionChapterBase& Chapter() { return *MissionDataManager::currentMainMissionChapter; }
NumberNotification& Notes() { return Dialog::MissionDialogI->notifControl; }
MissionRow& Row(int order) { return *Dialog::MissionDialogI->mainMissionObjs->listElementView[order]; }
std::string NoteOf(int order) { return fmt::format("main mission{}", order); }

// Whether the player has outgrown the mission, so that no action is left that could count for it.
bool IsExhausted(std::string_view key) {
    using Kind = MainMissionContent;
    const auto [kind, number] = Kind::Split(key);
    // Once the last factory is bought, a purchase mission could never gain another count.
    if (kind == Kind::buildFactory) return GoldFactoryDataManager::IsMaxFactory();
    if (kind == Kind::upgradeSolidersInBarrack) return BattleDataManager::IsAllSoldierMaxLevel();
    // Numbers from kFirstTierIndex up stand for tiers, lower ones for other factory upgrades. For
    // kFirstTierIndex + 2 the mission is exhausted when the lowest tier is 3 or more, since no
    // factory is left to take through tier 2.
    return kind == Kind::upgradeFactoryIndex && number >= Kind::kFirstTierIndex &&
           GoldFactoryDataManager::Instance->MinTier() > number - Kind::kFirstTierIndex;
}

}  // namespace

void MainMission::OnCreate() {
    InitNote();
    SetupRewardView();
    MissionDataManager::OnMainMissionChapterReady.Add(this, [this](bool hasChapter) { OnChapterReady(hasChapter); });
    MissionDataManager::OnMainMissionChangeValue.Add(this, ActionOnMissionChangeValue);
    MissionDataManager::OnSingleMainMissionDone.Add(this, [this](int order) { ActionOnMissionDone(order); });
    // The last run may have ended between the eighth claim and the chapter's own reward.
    MainMenuControl::OnInitScene.Add(this, [this] { ActionShowRewardCompleteChapter(); });
}

// Each mission has its own note, tied to that of the main tab. UpdateElementBtn sets it to 1 or 0,
// and the watcher lights the row from that value alone.
void MainMission::InitNote() {
    for (int order = 0; order < kMissionCount; ++order) {
        Notes().AddNote(NoteOf(order), {MissionDialog::tabNotes[MissionDialog::kMainTab]});
        Notes().Watch(NoteOf(order), this, [order](int value) { Row(order).SetHighlight(value > 0); });
    }
}

void MainMission::SetupRewardView() {
    // The handler looks the rewards up at the click, so it is added once and still shows the right
    // cards after a change of chapter.
    for (int order = 0; order < kMissionCount; ++order)
        Row(order).rewardBtn->onClick.Add(this, [order] {
            Dialog::Instance->OpenCardPackageView(MissionDataManager::GetInforRewards(order),
                                                  CardPackageViewDialog::RewardTexts());
        });
}

std::array<TextData, 2> MainMission::GetTitleChapter(int chapter) {
    // Chapters count from 0 in the record but from 1 on screen: chapter 2 reads as number 3, while
    // its name is still found under "chapter title 2".
    return {{{"benefit reward", "chapter", {std::to_string(chapter + 1)}},
             {"benefit reward", fmt::format("chapter title {}", chapter)}}};
}

void MainMission::OnChapterReady(bool hasChapter) {
    const MissionDialog& dialog = *Dialog::MissionDialogI;
    dialog.mainMissionObjs->SetHasChapter(hasChapter);
    if (hasChapter) {
        const auto [number, name] = GetTitleChapter(Chapter().IdChapter());
        dialog.mainMissionChapterNumberText->SetText(number);
        dialog.mainMissionObjs->SetTitleChapter(number, name);
        for (int order = 0; order < kMissionCount; ++order) {
            Row(order).SetDescript(Chapter().DesText(order));
            ActionOnMissionChangeValue(order);
            UpdateElementBtn(order);
        }
        // Runs after all rows are filled, because it may complete missions, and each completion
        // comes back through the events to refresh rows.
        CheckAllDoneMission();
    } else {
        dialog.mainMissionChapterNumberText->SetText("mission", "story tab");
        // Without a chapter nothing can be claimed, so notes left from the last one are cleared.
        for (int order = 0; order < kMissionCount; ++order) Notes().ResetNoteValue(NoteOf(order));
    }
    OnMainMissionSetupDone(hasChapter);
}

void MainMission::CheckAllDoneMission() {
    for (int order = 0; order < kMissionCount; ++order) {
        const std::string_view key = Chapter().missionType[order];
        if (!Chapter().IsDoneMission(order) && IsExhausted(key))
            MissionDataManager::ActionOnChangeMainMissionValue(key, Chapter().MileStone(order));
    }
}

// In chapters with ids 0 to 4 a mission opens once all earlier ones are done; they need not be
// claimed. Order 0 is therefore always open.
bool MainMission::IsMissionUnLock(int order) {
    if (Chapter().IdChapter() > kLastOrderedChapter) return true;
    for (int earlier = 0; earlier < order; ++earlier)
        if (!Chapter().IsDoneMission(earlier)) return false;
    return true;
}

// It may uncover the rows below it too.
void MainMission::ActionOnMissionDone(int order) {
    // Rows above this one cannot change, because unlocking looks only at earlier missions.
    for (int row = order; row < kMissionCount; ++row) UpdateElementBtn(row);
}

void MainMission::ActionOnMissionChangeValue(int order) {
    Row(order).SetProgress(Record().currentMainMissionValue[order], Chapter().MileStone(order));
}

void MainMission::UpdateElementBtn(int order) {
    MissionRow& row = Row(order);
    const bool isUnlocked = IsMissionUnLock(order);
    const bool isClaimed = Record().isGetMainMissionReward[order];
    // A mission can be done while still locked, as counting ignores the lock. It becomes claimable
    // when the rows above it are done.
    const bool isClaimable = isUnlocked && !isClaimed && Chapter().IsDoneMission(order);
    row.SetBlock(!isUnlocked);
    Notes().SetNoteValue(NoteOf(order), isClaimable ? 1 : 0);
    if (isClaimed) {
        row.SetGotRewardBtn();
    } else if (isClaimable) {
        row.SetHasRewardBtn();
        row.activeBtn->onClick.Add(this, [this, order] { OnClickGetMissionReward(order); });
    } else {
        row.SetNormalBtn();
        row.activeBtn->onClick.Add(this, [order] { OnClickGotoMission(order); });
    }
}

void MainMission::OnClickGotoMission(int order) {
    // Closed first, so that a dialog opened on the way to the mission is not closed again.
    Dialog::Instance->CloseAllCurrentDialogs();
    GoToMission(order);
}

void MainMission::GoToMission(int order) {
    // The story may take over the go-to; then neither the usual route nor the reminder follows.
    if (StoryControl::StartFromGoTo(order)) return;
    MainMissionContent::GoTo(Chapter().missionType[order]);
    // The reminder tells what is left to do, so a finished mission gets none.
    if (Chapter().IsDoneMission(order)) return;
    const std::string description = LanguageManager::GetWord(Chapter().DesText(order)).value_or("");
    NoticeText::Instance->ShowFlashText(fmt::format("{}({})", description, Chapter().ProcessMission(order)),
                                        kReminderSeconds);
}

void MainMission::OnClickGetMissionReward(int order) {
    Dialog::Instance->OpenCardPackageView(MissionDataManager::GetInforRewards(order),
                                          CardPackageViewDialog::RewardTexts(), [this, order] { OfferClaim(order); });
}

void MainMission::OfferClaim(int order) {
    CardPackageViewDialog& view = *Dialog::CardPackageViewDialogI;
    view.SetNormalBtnClaim();
    // Set rather than Add, because the view serves other packages too and must not keep the claim
    // of an earlier mission.
    view.normalBtn->onClick.Set(this, [this, order] {
        Dialog::Instance->OnClickCloseDialog();
        GetReward(order);
    });
}

void MainMission::GetReward(int order) {
    const ClaimMainMission action{order};
    // Checked here as well as in Execute, so that a refused claim does not replace the OnGetDone
    // of a reveal in progress.
    if (Check(action)) return;
    // Set before Execute, which starts the reveal. The chapter's reward waits for this callback so
    // that it does not appear over the last mission's cards.
    GetCardPanel::OnGetDone = [this, order] {
        OnGetRewardDoneSingleMission(order);
        if (!Record().IsGotAllReward()) return;
        if (Dialog::CheckOpeningDialog(*Dialog::MissionDialogI)) Dialog::Instance->OnClickCloseDialog();
        ActionShowRewardCompleteChapter();
    };
    Execute(action);
    // Must follow Execute, which sets the claimed flag that the button is drawn from.
    UpdateElementBtn(order);
}

// Reached from a scene entry and from the last claim, so it does nothing if no reward is due or
// the dialog is already open.
void MainMission::ActionShowRewardCompleteChapter() {
    if (!MissionDataManager::Instance->IsChapterRewardDue()) return;
    if (Dialog::CheckOpeningDialog(*Dialog::CompleteMainMissionDialogI)) return;
    const CardList rewards = MissionDataManager::GetDoneChapterRewards();
    Dialog::Instance->OpenCompleteMainMissionDialog(Chapter().IdChapter(), rewards, {},
                                                    [this, rewards] { RevealChapterReward(rewards, 0); });
}

// The cards are only shown here, and granted together with the chapter's end. A save between two of them would
// otherwise hold some of a reward that is still due in full.
void MainMission::RevealChapterReward(CardList rewards, std::size_t next) {
    // Asked again at each card, since the player's record may have changed while the previous one
    // was on screen.
    if (!MissionDataManager::Instance->IsChapterRewardDue()) return;
    // With two cards, steps 0 and 1 show them and step 2 claims. An empty list claims at once.
    if (next == rewards.size()) return Execute(ClaimChapter{GetCardPanel::Instance->CardPosition()});
    GetCardPanel::Instance->ShowCard(rewards[next]);
    GetCardPanel::clickToGetCard = false;
    GetCardPanel::OnGetDone = [this, rewards, next] { RevealChapterReward(rewards, next + 1); };
}

}  // namespace wk
