/*
 * Drives a companion's portrait: it fills in her picture and texts, and on a tile with a counter
 * it also handles shade and taps. Taps on a locked companion flash the level she needs; other taps
 * open her card with the counter's progress. The lock state comes from BeautyDataManager each time
 * it is needed, so nothing here has to be kept in step with it.
 */
#include "companions/avatars/beauty_ava_view.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/data/beauty_card.hpp"
#include "companions/data/beauty_stats.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/table_name.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

using Status = BeautyDataManager::Status;

void DismissCard(bool isClaimed) {
    PlaySound("01_ClickNext");
    GetCardPanel::Instance->GetAndShowNext(isClaimed);
}

}  // namespace

void BeautyAvaView::OnCreate() {
    // A plain portrait has no button, so it must leave before avaBtn is used.
    if (!conditionId) return;
    UserAssetManager::OnUserUpLevel.Add(this, [this] { UpdateDisplay(); });
    // The state is read at the tap, so a tile that unlocks while on screen needs no new handler.
    avaBtn->onClick.Add(this, [this] { IsLocked() ? OnClickLockBeauty() : OnClickUnlockBeauty(); });
}

void BeautyAvaView::OnEnable() { UpdateDisplay(); }

bool BeautyAvaView::IsLocked() const {
    return BeautyDataManager::Instance->GetBeautyStatus(beautyId) == Status::Locked;
}

// A portrait without a counter is never shaded. For an id that the tables lack, the picture and
// texts stay as they were.
void BeautyAvaView::UpdateDisplay() {
    darkLayer->SetActive(conditionId && IsLocked());
    const BeautyStats* stats = BeautyCard::FindStats(beautyId);
    if (!stats) return;
    avaImage->sprite = LoadSource::BeautySmallAva(beautyId);
    nameText->SetLiteral(TableName(stats->beautyName));
    tradeText->SetText("beauty", fmt::format("trade {}", beautyId));
}

void BeautyAvaView::OnClickLockBeauty() const {
    // Levels are stored from 0 and shown from 1, so an unlockLevel of 4 reads as 5.
    if (const BeautyStats* stats = BeautyCard::FindStats(beautyId))
        NoticeText::Instance->ShowFlashText("beauty", "unlock condition", {std::to_string(stats->unlockLevel + 1)});
}

void BeautyAvaView::OnClickUnlockBeauty() const {
    PlaySound("01_ClickNext");
    const BeautyDataManager& manager = *BeautyDataManager::Instance;
    std::optional<Number> copyExp;
    // Only an owned companion gets a value here; for a new one copyExp stays empty.
    if (manager.GetBeautyStatus(beautyId) == Status::Owned) copyExp = BeautyDataManager::sameBeautyExp;

    GetCardPanel& panel = *GetCardPanel::Instance;
    panel.ShowCard(std::make_shared<BeautyCard>(ToFloat(beautyId)));
    // conditionId has a value here because OnCreate wires the button only then. It must also be a
    // valid counter, as it indexes ownConditionValues.
    panel.SetupCollectBeauty(*conditionId, manager.data.process.GetProcessValue(*conditionId),
                             BeautyDataManager::ownConditionValues[*conditionId], copyExp);
    panel.collectBtn->onClick.Set(&panel, [] { DismissCard(true); });
    panel.declineBtn->onClick.Set(&panel, [] { DismissCard(false); });
}

}  // namespace wk
