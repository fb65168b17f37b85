/*
 * Switches the shared bar, buttons and dark cover to suit the panel on screen, and answers the
 * back and gift buttons. The list and preview panels call their Set method whenever they are
 * shown. Each Set method covers all the shared parts, so none depends on which one ran before it.
 */
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"

#include "companions/collection/beauty_data_manager.hpp"
#include "companions/dates/date_beauty_panel.hpp"
#include "companions/gifts/beauty_gift_store_dialog.hpp"
#include "companions/scene/preview_beauty_panel.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/top_bar/resource_view.hpp"

namespace wk {
namespace {

// From this chapter on, companions take gifts.
constexpr int kGiftChapter = 6;
constexpr float kDateFadeSeconds = 2;

int Chapter() { return MissionDataManager::Instance->mainData.currentMainMissionChapter; }

}  // namespace

// Instance2 gives the panels access to this derived type. It is set only after the base accepts
// the claim, so a refused object never takes its place.
bool FullSizePanelBeautySceneManager::Claim() {
    if (!FullSizePanelManager::Claim()) return false;
    Instance2 = this;
    return true;
}

void FullSizePanelBeautySceneManager::OnCreate() {
    FullSizePanelManager::OnCreate();
    backBtn->onClick.Add(this, [this] { OnClickBackBtn(); });
    giftBtn->onClick.Add(this, [this] { OnClickGiftBtn(); });
}

void FullSizePanelBeautySceneManager::SetListBeautyPanel() {
    topBar->SetActive(true);
    backBtn->SetActive(true);
    diamondView->SetActive(false);
    giftBtn->SetActive(false);
    darkPanelDate->SetActive(false);
}

void FullSizePanelBeautySceneManager::SetPreviewBeautyPanel() {
    topBar->SetActive(true);
    backBtn->SetActive(true);
    diamondView->SetActive(true);
    // SetDatePanel moves this same button to the left corner, so its place has to be set again
    // here.
    giftBtn->node().placement = at::TopRight(-150, -280, 190, 190);
    giftBtn->SetActive(Chapter() >= kGiftChapter);
    darkPanelDate->SetActive(false);
}

// Her second outfit and a date take the whole screen, the bar too.
void FullSizePanelBeautySceneManager::SetPreviewNudePanel() {
    topBar->SetActive(false);
    backBtn->SetActive(false);
    diamondView->SetActive(false);
    giftBtn->SetActive(false);
    darkPanelDate->SetActive(false);
}

void FullSizePanelBeautySceneManager::SetDatePanel() {
    topBar->SetActive(false);
    backBtn->SetActive(false);
    diamondView->SetActive(false);
    giftBtn->node().placement = at::TopLeft(120, -110, 190, 190);
    giftBtn->SetActive(false);
    Image& dark = *darkPanelDate;
    // A fade still running from an earlier date would go on changing the alpha and switch the
    // cover off too soon.
    Tweens::Kill(dark);
    dark.SetActive(true);
    DOTweenManager::TweenChangeAlpha(dark, 1, 0, kDateFadeSeconds).SetEase(Ease::InQuint).OnComplete(this, [this] {
        darkPanelDate->SetActive(false);
    });
}

void FullSizePanelBeautySceneManager::OnClickBackBtn() {
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    // Without a current chapter the order is -1, and the test for order >= 0 then stops the
    // condition before the null chapter is used.
    const int order = chapter ? chapter->CheckHasMission(MainMissionContent::dateBeauty) : -1;
    if (DateBeautyPanel::Instance->IsShow && order >= 0 && chapter->IsDoneMission(order))
        NoticeEffectManager::Instance->SetFingerPointerCV(backBtn->node());
    Back(true);
}

void FullSizePanelBeautySceneManager::CloseLastChild() {
    FullSizePanel* top = LastChildOpen();
    if (!top) return;
    // Any panel above the first is simply closed. The first one is the list, and closing it means
    // leaving the scene.
    if (top != childrenPanelList.front().Get()) return top->ClosePanel();
    const SceneName last = LoadSceneManager::LastScene;
    // These scenes are no place to return to, so they lead to MainMenu; BeautyScene is among them
    // because going back to it would only reload this scene. Any other last scene is loaded as it
    // is.
    const bool isBeforeTheGame = last == SceneName::LoginScene || last == SceneName::FirstScene ||
                                 last == SceneName::LoadScene || last == SceneName::BeautyScene;
    LoadSceneManager::LoadScene(isBeforeTheGame ? SceneName::MainMenu : last, true);
}

void FullSizePanelBeautySceneManager::OnClickGiftBtn() {
    // The dialog opens only if the previewed companion is found in the player's data.
    if (const auto beauty = BeautyDataManager::Instance->data.GetBeauty(PreviewBeautyPanel::Instance->currentPreviewID))
        Dialog::Instance->OpenBeautyGiftStoreDialog(beauty->id);
}

}  // namespace wk
