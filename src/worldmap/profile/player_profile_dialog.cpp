/*
 * Opens another player's card and fills it once their profile is known. ShowPlayerProfile notes
 * the id in currentPlayerId, blanks the card and starts ShowIE, which awaits the profile and
 * passes it to SetProfilePanel. The static currentPlayerId ties these together: it stops repeated
 * work for the same player and tells a late answer from a current one.
 */
#include "worldmap/profile/player_profile_dialog.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/data/records_data.hpp"
#include "missions/records/record_badges.hpp"
#include "missions/vip/vip_panel_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

// The ring just right of the button, the hand under its corner: the label stays readable.
constexpr NoticeSpot kVisitHint{{90, 0}, {1, 0.5f}};

}  // namespace

void Dialog::OpenPlayerProfileDialog(std::string playerId, std::string playerName, int avaId, Action onSetupDialog,
                                     Action onCloseDialog) {
    PlayClick();
    // Holds copies of the arguments, so that it does not depend on parameters that end with this
    // call. The finger at the visit button appears only while a steal turn is left.
    const auto setup = [playerId, playerName, avaId] {
        PlayerProfileDialogI->ShowPlayerProfile(playerId, playerName, avaId);
        // A tutorial points at it with a finger of its own.
        if (BattleDataManager::Instance->stealDataControl.CurrentTurn() > 0 && !TutorialManager::isRunningTut)
            NoticeEffectManager::Instance->SetFingerPointerCV(PlayerProfileDialogI->visitBtn->node(), kVisitHint);
    };
    // Runs whether or not the finger was put up.
    const auto close = [] {
        NoticeEffectManager::Instance->SetOffFingerPointerCV(PlayerProfileDialogI->visitBtn->node());
    };
    // Both joins the dialog's own step with the caller's, at opening and at closing.
    OpenDialog({PlayerProfileDialogI, Both(setup, onSetupDialog), Both(close, onCloseDialog)});
}

void PlayerProfileDialog::OnCreate() {
    visitBtn->onClick.Set(this, [] {
        PlaySound("01_ClickNext");
        Dialog::Instance->CloseAllCurrentDialogs();
        // No id is passed on here; the player to visit is the one left in currentPlayerId.
        LoadSceneManager::LoadScene(SceneName::OtherUserMap, true);
    });
}

void PlayerProfileDialog::ShowPlayerProfile(std::string id, std::string playerName, int avaId) {
    // For the player already noted, the card is neither blanked nor read again.
    if (id == PlayerProfileManager::currentPlayerId) return;
    // Noted before the task starts, because ShowIE compares its own id with this after the wait.
    PlayerProfileManager::currentPlayerId = id;
    SetupDefaultDialog();
    Start(ShowIE(std::move(id), std::move(playerName), avaId));
}

// An answer for somebody no longer shown is dropped.
Task PlayerProfileDialog::ShowIE(std::string id, std::string playerName, int avaId) {
    auto [isReal, profile] = co_await PlayerProfileManager::Instance->GetPlayerProfile(id);
    // If A is opened and then B, A's answer finds B's id here and leaves the card alone.
    if (id != PlayerProfileManager::currentPlayerId) co_return;
    if (!isReal) {
        // For a made-up player the caller's name and avatar are written into the stored entry, so
        // later requests get them too; the level, VIP and ranks stay as they were.
        if (ViewedPlayerData* viewed = PlayerProfileManager::Instance->Viewed(id)) {
            viewed->profileData.playerName = playerName;
            viewed->profileData.avaId = avaId;
            viewed->profileData.guideName.clear();
            profile = viewed->profileData;
        }
    }
    SetProfilePanel(profile, id);
}

// Hides what belonged to the last player until the answer comes. Whatever is switched off here has
// to be switched on again by SetProfilePanel or SetRecord.
void PlayerProfileDialog::SetupDefaultDialog() {
    playerAvaImage->SetActive(false);
    playerNameText->SetLiteral("");
    playerLevelText->SetInserts({""});
    playerGuildText->SetInserts({""});
    idText->SetLiteral("ID: ");
    visitBtn->SetActive(false);
    UpdateVip(0);
    for (const Ref<Node>& row : recordObjs) row->SetActive(false);
}

void PlayerProfileDialog::SetProfilePanel(const PlayerProfileData& data, std::string_view id) {
    // An avatar number out of range shows the nearest picture: -1 gives the first, AvaCount the
    // last.
    playerAvaImage->sprite = LoadSource::ListAva(std::clamp(data.avaId, 0, LoadSource::AvaCount - 1));
    playerAvaImage->SetActive(true);
    playerNameText->SetLiteral(data.playerName);
    // Nobody has a guild yet; a dash reads as "none" where an empty line reads as a fault.
    playerGuildText->SetInserts({data.guideName.empty() ? std::string("—") : data.guideName});
    idText->SetLiteral("ID: " + FirebaseManager::ShortId(id));
    visitBtn->SetActive(true);
    // Levels are stored from 0 and shown from 1.
    playerLevelText->SetInserts({std::to_string(data.levelPlayer + 1)});
    UpdateVip(data.vip);
    SetRecord(data.recordRanks);
}

void PlayerProfileDialog::UpdateVip(int vip) { VipPanelManager::ShowLevel(*vipBtn->icon, *vipNumberImage, vip); }

// The list may be shorter than the card: with 3 ranks, rows 0 to 2 show them and rows 3 to 6 are
// drawn with kNoRank.
void PlayerProfileDialog::SetRecord(const std::vector<int>& rank) {
    for (int row = 0; row < kRecordRows; ++row) {
        const auto at = static_cast<std::size_t>(row);
        record_badges::Draw(*rankIcons[at], row < std::ssize(rank) ? rank[at] : RecordsData::kNoRank);
        recordObjs[at]->SetActive(true);
    }
    record_badges::Sort(recordObjs, rank);
}

}  // namespace wk
