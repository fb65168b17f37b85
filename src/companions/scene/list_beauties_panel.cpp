/*
 * Fills the companions' tiles and keeps them in step with the data's events. A tile stays at its
 * id in listBeautyCard, while listSortId alone holds the order: Sort rearranges the ids and LayOut
 * carries that order over to the tiles. OnCreate trims the ids and subscribes; OpenIE then fills
 * the tiles, waits for the scene's pack and opens the panel. From there a tile leads to the
 * collect card or the preview, and the date button to a date laid over the preview.
 */
#include "companions/scene/list_beauties_panel.hpp"

#include <algorithm>

#include "companions/cards/beauty_card_obj.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/collection/collect_beauty.hpp"
#include "companions/data/beauty_card.hpp"
#include "companions/data/beauty_stats.hpp"
#include "companions/dates/date_beauty_panel.hpp"
#include "companions/dates/start_date.hpp"
#include "companions/scene/background_beauty_manager.hpp"
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "companions/scene/preview_beauty_panel.hpp"
#include "companions/scene/sort_beauty.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

// The guide's finger and its rings on the button's heart, clear of its words.
constexpr NoticeSpot kDateHint{{30, 6}, {0, 0.5f}};

using Status = BeautyDataManager::Status;

BeautyDataManager& Manager() { return *BeautyDataManager::Instance; }
bool IsReady() { return LoadAssetBundleSource::CheckReady(SceneName::BeautyScene); }
int TableSize() { return static_cast<int>(PullSourceManager::commonData.listBeautiesStats.size()); }

}  // namespace

// With 43 tiles and a table of 40, listSortId is cut to ids 0 to 39 and tiles 40 to 42 are
// switched off; a table of 50 still lists only the 43 tiles. The cut must come before the first
// Sort, while the ids still stand in rising order.
void ListBeautiesPanel::OnCreate() {
    // Tiles beyond the table stay out of the list.
    listSortId.resize(static_cast<std::size_t>(std::min(TableSize(), static_cast<int>(listBeautyCard.size()))));
    for (int id = std::ssize(listSortId); id < std::ssize(listBeautyCard); ++id) GetCard(id).SetActive(false);
    BeautyDataManager::OnBeautyGetExp.Add(this, [this](const BeautyData&) { ActionChangeExpBeauty(); });
    BeautyDataManager::OnBeautyLevelChange.Add(
        this, [this](const BeautyData& beauty) { SetupCard(GetCard(beauty.id), beauty.id); });
    BeautyDataManager::OnBeautyTierUp.Add(
        this, [this](const BeautyData& beauty) { SetupCard(GetCard(beauty.id), beauty.id); });
    BeautyDataManager::OnGetBeauty.Add(this, [this](int id) { ActionOnGetBeauty(id); });
    CooldownTurn& turns = Manager().turnDataControl;
    turns.OnTurnChange.Add(this, [this](int turn) { UpdateRandomDate(turn); });
    turns.OnTimeChange.Add(this, [this](int time) { OnRandomDateTimeChange(time); });
    randomDateBtn->onClick.Add(this, [this] { OnClickRandomDateBtn(); });
}

Task ListBeautiesPanel::OpenIE() {
    InitCards();
    UpdateRandomDate(Manager().data.randomDate);
    // The gift guide brings its own pointer, so the hint on the date button gives way to it, as it
    // does to a running tutorial or when no turns are left.
    const bool isGiftGuide = LoadSceneManager::ReasonLoadScene == FullSizePanelBeautySceneManager::giftBeautyRS;
    if (!isGiftGuide && !TutorialManager::isRunningTut && Manager().data.randomDate > 0)
        NoticeEffectManager::Instance->SetFingerPointerCV(randomDateBtn->node(), kDateHint);
    // A date needs her pictures.
    randomDateBtn->SetInteractable(false);
    co_await Until(IsReady);
    randomDateBtn->SetInteractable(true);
    OpenPanel(true);
    // The guide points at what is on screen.
    if (isGiftGuide) MainMissionContent::GiftBeautyGuide2();
}

void ListBeautiesPanel::InitCards() {
    Sort();
    for (const int id : listSortId) SetupCard(GetCard(id), id);
    LayOut();
}

BeautyCardObj& ListBeautiesPanel::GetCard(int id) const { return *listBeautyCard.at(static_cast<std::size_t>(id)); }

// Asks for the status anew on each call, so the same method also redraws a tile after a level or
// tier change, or turns it from Unlocked to Owned once she is collected.
void ListBeautiesPanel::SetupCard(BeautyCardObj& cardObj, int id) {
    switch (Manager().GetBeautyStatus(id)) {
        case Status::Locked: return cardObj.SetupLock(id);
        case Status::Unlocked: return cardObj.SetupUnlock(id, WhileAlive(this, [this, id] { OfferBeauty(id); }));
        case Status::Owned: {
            // Read without a test, which relies on Owned meaning that she is in the player's data.
            const auto beauty = Manager().data.GetBeauty(id);
            return cardObj.SetupOwned(id, beauty->level, beauty->tier,
                                      WhileAlive(this, [this, id] { OpenBeauty(id); }));
        }
    }
}

// Her card, to be taken or put back; it is hers only once taken.
void ListBeautiesPanel::OfferBeauty(int id) {
    GetCardPanel& panel = *GetCardPanel::Instance;
    panel.ShowCard(std::make_shared<BeautyCard>(ToFloat(id)));
    panel.SetupCollectBeauty();
    // The card panel is shared by all companions, so its buttons are Set for this id instead of
    // gaining one more handler with Add.
    panel.collectBtn->onClick.Set(&panel, [id] {
        PlaySound("01_ClickNext");
        const CollectBeauty action{id};
        // Either outcome moves the card panel on; a refusal shows its notice but does not keep the
        // card open.
        if (const Refusal refusal = Check(action))
            ShowRefusal(refusal);
        else
            Execute(action);
        GetCardPanel::Instance->GetAndShowNext(false);
    });
    panel.declineBtn->onClick.Set(&panel, [] {
        PlaySound("01_ClickNext");
        GetCardPanel::Instance->GetAndShowNext(false);
    });
}

void ListBeautiesPanel::OpenBeauty(int id) {
    // The mark is cleared at the first opening, and later ones write no preference.
    if (PlayerPrefsManager::IsBeautyNew(id)) {
        PlayerPrefsManager::SetBeautyNew(id, false);
        GetCard(id).newObj->SetActive(false);
    }
    // The setup has to come before the opening, since the preview's ShowPanel stops early while
    // there is no model.
    PreviewBeautyPanel::Instance->SetupBeauty(id);
    PreviewBeautyPanel::Instance->OpenPanel(true);
}

void ListBeautiesPanel::OnClickRandomDateBtn() {
    if (!IsReady()) return;
    NoticeEffectManager::Instance->SetOffFingerPointerCV(randomDateBtn->node());
    // No id is given here, so the one that comes back tells who was picked; an empty result means
    // that no date began.
    const std::optional<int> id = Execute(StartDate{});
    if (!id) return;
    // Her preview is opened first so that it lies beneath the date.
    PreviewBeautyPanel::Instance->SetupBeauty(*id);
    PreviewBeautyPanel::Instance->OpenPanel(true);
    DateBeautyPanel::Instance->Date(*id);
    DateBeautyPanel::Instance->OpenPanel(true);
}

// With 3 turns left the label shows 3 and randomDateMax. At 0 it shows the waiting time instead,
// which OnRandomDateTimeChange then keeps current.
void ListBeautiesPanel::UpdateRandomDate(int turn) {
    if (turn > 0)
        dateText->SetText("beauty", "random date number",
                          {std::to_string(turn), std::to_string(BeautyDataManager::randomDateMax)});
    else
        dateText->SetText("general", "blank text", {Master::ConvertSecond(Manager().data.randomDateTime)});
}

void ListBeautiesPanel::OnRandomDateTimeChange(int time) {
    // Ticks are ignored while turns remain, or the time would overwrite the count.
    if (Manager().data.randomDate <= 0) dateText->SetText("general", "blank text", {Master::ConvertSecond(time)});
}

void ListBeautiesPanel::Sort() { std::ranges::sort(listSortId, ISortBeauty{}); }

// If listSortId begins 5, 2, tile 5 gets sibling index 0 and tile 2 gets index 1. Copying sortVer
// records that the tiles now match the ids.
void ListBeautiesPanel::LayOut() {
    for (int place = 0; place < std::ssize(listSortId); ++place)
        GetCard(listSortId[static_cast<std::size_t>(place)]).node().SetSiblingIndex(place);
    lastSortVer = sortVer;
}

// Shown again, the list puts her where her intimacy now ranks her.
void ListBeautiesPanel::ActionChangeExpBeauty() {
    Sort();
    // Only marks the tiles as out of date. ShowPanel then lays them out once, however many gains
    // came in between.
    ++sortVer;
}

void ListBeautiesPanel::ActionOnGetBeauty(int id) {
    Sort();
    SetupCard(GetCard(id), id);
    // Laid out at once, without waiting for the next ShowPanel, so her tile moves as soon as she
    // is collected.
    LayOut();
}

void ListBeautiesPanel::ShowPanel() {
    FullSizePanel::ShowPanel();
    panelChild->SetActive(true);
    BackgroundBeautyManager::Instance->SetBg(BackgroundBeautyManager::kList);
    FullSizePanelBeautySceneManager::Instance2->SetListBeautyPanel();
    if (sortVer != lastSortVer) LayOut();
}

void ListBeautiesPanel::HidePanel() {
    FullSizePanel::HidePanel();
    panelChild->SetActive(false);
}

}  // namespace wk
