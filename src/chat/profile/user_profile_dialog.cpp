/*
 * Shows the player's avatar, name, level, experience, VIP medal and records, and lets them claim
 * record rewards. OnCreate ties each part to the event that changes it, while SetupDialog redraws
 * everything at each opening. Notification dots form a tree, with one note per record and the VIP
 * notes under a common parent. A record's reward state sets both its dot and whether its icon can
 * be clicked, and SetReward keeps the two together. Claiming goes through a preview dialog whose
 * button runs ClaimRecordReward.
 */
#include "chat/profile/user_profile_dialog.hpp"

#include <algorithm>

#include "chat/profile/change_user_ava_dialog.hpp"
#include "chat/profile/change_user_name_dialog.hpp"
#include "chat/profile/claim_record_reward.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/records/record_badges.hpp"
#include "missions/records/record_manager.hpp"
#include "missions/vip/vip_panel_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

const RecordsData& Records() { return MissionDataManager::Instance->recordData; }
int RankOf(int row) { return Records().recordRanks[static_cast<std::size_t>(row)]; }
// A record's note is named by its row number, so row 3 has the note "3". Adding, showing, setting
// and resetting a note must all use this name.
std::string RowNote(int row) { return std::to_string(row); }

// The rank goes to each formatter, and some also need a running count from the records or the
// number of factories. Rows without a case of their own get the zombie text.
std::string ProgressOf(int row) {
    const RecordsData& records = Records();
    const int rank = RankOf(row);
    switch (row) {
        case RecordManager::kCommand: return RecordManager::DisplayProgressCommandRecord(rank);
        case RecordManager::kConstruction:
            return RecordManager::DisplayProgressConstructionRecord(rank,
                                                                    GoldFactoryDataManager::Instance->NumberFactory());
        case RecordManager::kUpgradeFactory:
            return RecordManager::DisplayProgressUpgradeFactoryRecord(rank, records.upgradeFactoryTimes);
        case RecordManager::kUpgradeTank:
            return RecordManager::DisplayProgressUpgradeTankRecord(rank, records.upgradeTankTimes);
        case RecordManager::kResource:
            return RecordManager::DisplayProgressResourceRecord(rank, records.boughtResource);
        case RecordManager::kLuckyPerson:
            return RecordManager::DisplayProgressLuckyPersonRecord(rank, records.luckyWinTimes);
        default: return RecordManager::DisplayProgressKillZombieRecord(rank);
    }
}

}  // namespace

void Dialog::OpenUserProfileDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [] { UserProfileDialogI->SetupDialog(); };
    OpenDialog({UserProfileDialogI, Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void UserProfileDialog::OnCreate() {
    // Old notes are cleared first, and each parent is added before the notes that name it.
    notiControl.ClearAllNote();
    notiControl.AddNote(kParentNote);
    for (int row = 0; row < kRecordRows; ++row) notiControl.AddNote(RowNote(row), {kParentNote});
    notiControl.AddNote(kVipNote, {kParentNote});
    notiControl.AddNote(kVipRewardNote, {kVipNote});
    notiControl.AddNote(kVipDailyRewardNote, {kVipNote});

    UserAssetManager::OnUserAssetDataReady.Add(this, [this] { InitProfilePanel(); });
    UserAssetManager::OnUserUpLevel.Add(this, [this] { UpdateUserLevel(); });
    UserAssetManager::OnExpChange.Add(this, [this](int) { UpdateUserExp(); });
    UserAssetManager::OnVipUpLevel.Add(this, [this] { UpdateVip(); });
    RecordManager::OnChangeProgress.Add(this, [this](int row) { UpdateProgressText(row); });
    RecordManager::OnChangeRecordRank.Add(this, [this](int row) { OnChangeRecordRank(row); });
    GameController::OnResetLocalGame.Add(this, [] {
        for (int row = 0; row < kRecordRows; ++row) notiControl.ResetNoteValue(RowNote(row));
    });
    // Both actions are told after the new value is stored, so the display methods can read it from
    // the saved data.
    PlayerActions::OnPlayerAction.Add(this, [this](const PlayerAction& action) {
        if (action.kind == PlayerActionKind::changeUserName) ChangeUserNameDisplay();
        if (action.kind == PlayerActionKind::changeUserAva) ChangeUserAvaDisplay();
    });

    changeUserNameBtn->onClick.Set(this, [this] { OnClickChangeUserName(); });
    changeUserAvaBtn->onClick.Set(this, [] { Dialog::Instance->OpenChangeUserAvaDialog(); });
    vipBtn->onClick.Set(this, [this] { OnClickVip(); });
    // Each handler captures its own row by value, as the loop variable is gone by the time of a
    // click.
    for (int row = 0; row < kRecordRows; ++row)
        rankIcons[static_cast<std::size_t>(row)]->onClick.Set(this, [this, row] { OpenReward(row); });
}

// The dots need the notice effects, which are made after the dialogs.
void UserProfileDialog::OnStart() {
    for (int row = 0; row < kRecordRows; ++row)
        notiControl.ShowOn(RowNote(row), rankIcons[static_cast<std::size_t>(row)]->node());
    // At the medal's far corner, clear of the rename button.
    notiControl.ShowOn(kVipNote, vipBtn->node(), {{-20, -20}, {1, 1}});
}

void UserProfileDialog::SetupDialog() {
    // Records are replaced wholesale by a pull, so each showing reads them afresh.
    InitProfilePanel();
    // The line appears only for an anonymous account; with no account object at all it stays
    // hidden.
    unboundText->SetActive(FirebaseManager::auth && FirebaseManager::auth->IsAnonymous());
}

void UserProfileDialog::InitProfilePanel() {
    // This also runs from the user data event, when the missions may not exist yet. Returning is
    // harmless to the display, since SetupDialog fills the panel again at the next opening.
    if (!UserAssetManager::Instance || !MissionDataManager::Instance) return;
    ChangeUserAvaDisplay();
    ChangeUserNameDisplay();
    // Nobody has a guild yet; a dash reads as "none" where an empty line reads as a fault.
    userGuildText->SetInserts({"—"});
    // Without an account object there is no id to show, so only the label remains.
    idText->SetLiteral("ID: " + (FirebaseManager::auth ? FirebaseManager::DefaultName() : std::string()));
    UpdateUserLevel();
    UpdateUserExp();
    SetRecord();
    UpdateVip();
}

void UserProfileDialog::ChangeUserAvaDisplay() {
    // The saved number is clamped for the picture only; the data itself is left as it is.
    const int avaId = std::clamp(UserAssetManager::Instance->data.avaId, 0, LoadSource::AvaCount - 1);
    avaImage->sprite = LoadSource::ListAva(avaId);
}

void UserProfileDialog::ChangeUserNameDisplay() { userNameText->SetLiteral(LocalDataManager::localUserName); }

void UserProfileDialog::UpdateUserLevel() {
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
    userLevelText->SetInserts({std::to_string(UserAssetManager::Instance->data.level + 1)});
}

void UserProfileDialog::UpdateUserExp() {
    expText->SetInserts({UserAssetManager::Instance->data.currentExp.DisplayNumber(),
                         UserAssetManager::totalExpAtLevel.DisplayNumber()});
    expFillImage->fillAmount = UserAssetManager::expRate;
}

void UserProfileDialog::UpdateVip() {
    VipPanelManager::ShowLevel(*vipBtn->icon, *vipNumberImage, UserAssetManager::Instance->data.vip);
}

void UserProfileDialog::UpdateProgressText(int orderRecord) {
    // The row comes from an event and indexes progressTexts, so a number outside the shown rows is
    // ignored.
    if (orderRecord < 0 || orderRecord >= kRecordRows) return;
    const std::string progress = ProgressOf(orderRecord);
    Text& text = *progressTexts[static_cast<std::size_t>(orderRecord)];
    text.SetLiteral(progress);
    // An empty progress hides the text object, and a later one that has words brings it back.
    text.SetActive(!progress.empty());
}

void UserProfileDialog::DrawRankIcon(int orderRecord) {
    record_badges::Draw(*rankIcons[static_cast<std::size_t>(orderRecord)]->icon, RankOf(orderRecord));
}

// Draws each row from the records' current state, then sorts once at the end, since the order
// depends on all the ranks together.
void UserProfileDialog::SetRecord() {
    for (int row = 0; row < kRecordRows; ++row) {
        DrawRankIcon(row);
        UpdateProgressText(row);
        SetReward(row, Records().rewardState[static_cast<std::size_t>(row)]);
    }
    SortRecordObjs();
}

void UserProfileDialog::SortRecordObjs() { record_badges::Sort(recordObjs, Records().recordRanks); }

// Redraws the one row that changed, but sorts them all, because a new rank can move it past
// others. A new rank also brings a reward, so its dot is lit without reading rewardState.
void UserProfileDialog::OnChangeRecordRank(int orderRecord) {
    if (orderRecord < 0 || orderRecord >= kRecordRows) return;
    UpdateProgressText(orderRecord);
    DrawRankIcon(orderRecord);
    SortRecordObjs();
    SetReward(orderRecord, true);
}

// Changes only the display: the icon can be clicked exactly while its dot is lit. The claim itself
// is settled by rewardState in ClaimRecordReward.
void UserProfileDialog::SetReward(int orderRecord, bool hasReward) {
    rankIcons[static_cast<std::size_t>(orderRecord)]->SetInteractable(hasReward);
    notiControl.SetNoteValue(RowNote(orderRecord), hasReward ? 1 : 0);
}

void UserProfileDialog::OpenReward(int orderRecord) {
    const ClaimRecordReward action{orderRecord};
    // The icon may be out of date by the time it is clicked; a refusal then puts out the dot and
    // opens nothing.
    if (Check(action)) return SetReward(orderRecord, false);
    const auto setup = [this, orderRecord] {
        CardPackageViewDialog& view = *Dialog::CardPackageViewDialogI;
        view.SetNormalBtnClaim();
        // Set anew at each opening, so the button claims the record now on view and not the one
        // shown before.
        view.normalBtn->onClick.Set(this, [this, orderRecord] {
            // The claim happens here and not when the preview opens, so closing the preview
            // without this button leaves the reward waiting.
            const CardList cards = Execute(ClaimRecordReward{orderRecord});
            SetReward(orderRecord, false);
            Dialog::Instance->OnClickCloseDialog();
            // Execute gives no cards when the reward is already gone, for instance on a second
            // click, and then no reveal is shown.
            if (!cards.empty()) GetCardPanel::Instance->ShowCard(cards);
        });
    };
    // RewardOf only reads, so this preview leaves the flag raised for the claim.
    Dialog::Instance->OpenCardPackageView(
        RewardOf(action),
        {TextData{"benefit reward", "benefit reward title"}, {"benefit reward", "benefit reward content"}}, setup);
}

void UserProfileDialog::OnClickChangeUserName() {
    // A guest's name would be lost with the device: the account comes first.
    if (FirebaseManager::auth && FirebaseManager::auth->IsAnonymous()) return Dialog::Instance->OpenLoginDialog(false);
    Dialog::Instance->OpenChangeUserNameDialog();
}

void UserProfileDialog::OnClickVip() {
    // Checked before the dialogs are closed, so that without a VIP panel the player stays in the
    // profile.
    if (!VipPanelManager::Instance) return;
    PlaySound("01_ClickNext");
    Dialog::Instance->CloseAllCurrentDialogs();
    VipPanelManager::Instance->OpenPanel(true);
}

}  // namespace wk
