/*
 * Runs a date from its first hint to its reward. Date resets the bar, dresses the companion and
 * starts the voice and finger timers; the caller then shows the panel. A touch starts a task that
 * fills the bar frame by frame, and a full bar executes FinishDate, whose experience may come back
 * as a level-up that changes her clothes. The bar's fill amount is itself the state: 0 waits for a
 * touch, 1 means finished, and the back button reads it to choose between leaving and warning.
 * ClosePanel stops the tasks and destroys the model.
 */
#include "companions/dates/date_beauty_panel.hpp"

#include "companions/collection/beauty_data_manager.hpp"
#include "companions/collection/beauty_models.hpp"
#include "companions/dates/date_messages.hpp"
#include "companions/dates/finish_date.hpp"
#include "companions/scene/background_beauty_manager.hpp"
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "companions/scene/music_beauty.hpp"
#include "companions/scene/preview_beauty_panel.hpp"
#include "engine/core/time.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr float kVoiceDelay = 2;
constexpr float kHintSeconds = 3;
constexpr int kGiftChapter = 6;

NoticeEffectManager& Notices() { return *NoticeEffectManager::Instance; }

}  // namespace

void DateBeautyPanel::OnCreate() {
    touchPanel->onEnter.Add(this, [this](const Pointer&) { OnPointerEnter(); });
    backBtn->onClick.Add(this, [this] { OnClickBackBtn(); });
    // This event comes for any companion and also while the panel is closed, so the handler
    // filters it.
    BeautyDataManager::OnBeautyLevelUp.Add(this, [this](const BeautyData& beauty) { OnBeautyLevelUp(beauty); });
}

void DateBeautyPanel::Date(int id) {
    // Each task of an earlier date is stopped before its handle is used again, or an old voice or
    // hint could still come up in this one.
    voiceCorou.Stop();
    voiceCorou = Start(Master::WaitAndDoIE(kVoiceDelay, [id] { MusicBeauty::Instance->PlayRandomBeautyVoice(id); }));
    Notices().SetFingerPointerCV(touchPanel->node());
    fingerBeautyCorou.Stop();
    // The callback touches this panel after a wait, hence WhileAlive; the finger goes away after
    // three seconds even if nobody touches.
    fingerBeautyCorou = Start(Master::WaitAndDoIE(
        kHintSeconds, WhileAlive(this, [this] { Notices().SetOffFingerPointerCV(touchPanel->node()); })));
    loveProgressCorou.Stop();
    // The fill task is stopped first, as it would go on raising the bar from 0. An empty bar is
    // also what lets OnPointerEnter start again.
    SetLoveBarProgress(0);
    currentDateID = id;
    const auto beauty = BeautyDataManager::Instance->data.GetBeauty(id);
    // An id that is not owned gets skin 0 here and her everyday clothes below.
    currentDateSkin = beauty ? beauty->skinId : 0;
    const bool isDressedUp = beauty && beauty->level >= PreviewBeautyPanel::GetUnlockNudeBeautyLv(id);
    if (isDressedUp)
        Dress("outfit", OutfitRig(id, currentDateSkin));
    else
        Dress("normal", NormalRig(id));
    BackgroundBeautyManager::Instance->SetBg(BackgroundBeautyManager::kDate);
    FullSizePanelBeautySceneManager::Instance2->SetDatePanel();
}

void DateBeautyPanel::Dress(std::string name, const std::string& rig) {
    // The old model goes first, so there is one companion on the stage at a time. currentAnim is
    // null before the first date and after each close.
    if (currentAnim) currentAnim->node().Destroy();
    currentAnim = &listBeautiesTrans->AddChild(std::move(name)).Add<RigPlayer>(rig);
}

void DateBeautyPanel::SetLoveBarProgress(float value) {
    loveBarProgressImage->fillAmount = value;
    // The heart rides on the edge of the fill: at 0.5 it stands at 0.5 * 630 = 315.
    heartImage->placement.position = {value * kLoveBarWidth, 0};
}

float DateBeautyPanel::LoveBarProgress() const { return loveBarProgressImage->fillAmount; }

// Only the first touch of an empty bar counts.
void DateBeautyPanel::OnPointerEnter() {
    // A full bar stays at 1, so touches after the end cannot earn a second reward; only Date
    // empties it.
    if (LoveBarProgress() > 0) return;
    // A fill that has started but not yet moved the bar is replaced, so two never run together.
    loveProgressCorou.Stop();
    loveProgressCorou = Start(UpLoveProgressIE());
}

Task DateBeautyPanel::UpLoveProgressIE() {
    while (LoveBarProgress() < 1) {
        // A frame of 0.3 seconds adds 0.3 / 3 = 0.1, and the last step is cut at 1.
        SetLoveBarProgress(std::min(1.0f, LoveBarProgress() + Time::GameDelta() / kFillSeconds));
        co_await NextFrame();
    }
    SetLoveBarProgress(1);
    if (MissionDataManager::Instance->mainData.currentMainMissionChapter >= kGiftChapter)
        FullSizePanelBeautySceneManager::Instance2->giftBtn->SetActive(true);
    // This comes once for each filled bar. If it brings the level of her second outfit,
    // OnBeautyLevelUp changes her while the panel is still open.
    Execute(FinishDate{currentDateID});
    Notices().SetFingerPointerCV(backBtn->node());
}

void DateBeautyPanel::OnBeautyLevelUp(const BeautyData& beauty) {
    if (!IsOpen || beauty.id != currentDateID) return;
    // Equal, not at least: with the outfit at level 5, reaching 5 changes her, while reaching 6
    // leaves her as she is, since she wears it already.
    if (beauty.level != PreviewBeautyPanel::GetUnlockNudeBeautyLv(currentDateID)) return;
    Dress("outfit", OutfitRig(beauty.id, beauty.skinId));
    // Dress has just replaced currentAnim, so this plays on the new model.
    currentAnim->Play("cheer", "idle");
}

void DateBeautyPanel::OnClickBackBtn() {
    // After a full bar there is nothing to lose, so she is left without a warning.
    if (LoveBarProgress() >= 1) return FullSizePanelBeautySceneManager::Instance2->OnClickBackBtn();
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        WarningOutDateBeauty(*Dialog::NormalSmallDialogI);
        // The button's action is set here, after the message has been laid out; confirming leaves
        // the date first and then closes the dialog.
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [] {
            FullSizePanelBeautySceneManager::Instance2->OnClickBackBtn();
            Dialog::Instance->OnClickCloseDialog();
        });
    }));
}

void DateBeautyPanel::TurnOffAnim() {
    loveProgressCorou.Stop();
    Notices().SetOffFingerPointerCV(backBtn->node());
    fingerBeautyCorou.Stop();
    Notices().SetOffFingerPointerCV(touchPanel->node());
}

void DateBeautyPanel::ShowPanel() {
    FullSizePanel::ShowPanel();
    // Without a call to Date there is no model to show.
    if (!currentAnim) return;
    currentAnim->node().SetActive(true);
    currentAnim->Play("idle");
}

// However it is left, by its button, the warning or the back key, nothing of it runs on.
void DateBeautyPanel::ClosePanel() {
    TurnOffAnim();
    voiceCorou.Stop();
    FullSizePanel::ClosePanel();
    if (currentAnim) currentAnim->node().Destroy();
    // Cleared so that a later ShowPanel or Dress does not reach for the destroyed model.
    currentAnim = nullptr;
}

}  // namespace wk
