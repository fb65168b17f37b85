/*
 * Runs the bar along the top of the city. Events of FullSizePanelManager slide it, snap it into or
 * out of sight, or switch it between its map and panel arrangements. It also connects the settings
 * dialog's sliders, switch and buttons to audio, the city and other dialogs. Static events are
 * subscribed to in OnCreate, while whatever needs the instance of the panel manager or the
 * settings dialog waits for OnStart.
 */
#include "ui/top_bar/information_control.hpp"

#include "city/buildings/construction_manager.hpp"
#include "city/buildings/honorable_tw_control.hpp"
#include "city/header/user_manager.hpp"
#include "engine/assets/resources.hpp"
#include "engine/platform/device.hpp"
#include "foundation/audio/audio_player.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "services/services.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/settings/setting_dialog.hpp"
#include "ui/top_bar/resource_view.hpp"

namespace wk {
namespace {

// Heights of the bar's pivot, which OnBuild puts 100 above the lower edge. The way between the two
// is 170.
constexpr float kShownHeight = -50;
constexpr float kHiddenHeight = 120;
constexpr float kSlideVelocity = 1000;
constexpr float kSpinPeriod = 5;
constexpr float kSpinSeconds = 0.5f;

// Where the counters stand, as fractions of the bar's width.
constexpr std::array kOverPanel{0.55f, 0.3f, 0.8f};
constexpr std::array kOverMap{0.63f, 0.44f, 0.82f};

}  // namespace

void InformationControl::OnCreate() {
    FullSizePanelManager::AnimShowAllUI.Add(this, [this] { AnimShowUI(); });
    FullSizePanelManager::AnimHideAllUI.Add(this, [this] { AnimHideUI(); });
    FullSizePanelManager::DisplayAllUI.Add(this, [this](bool isShown) { DisplayUI(isShown); });
    // Sets the height at once, so the bar does not slide in when it is created.
    DisplayUI(true);
    SetupUI(TutorialDataManager::Instance->CheckTut("Build_Barrack"));
}

void InformationControl::OnStart() {
    FullSizePanelManager::Instance->OnChangeStatePanel.Add(this, [this](bool isOpen) { SetBgInforBar(isOpen); });
    backBtn->onClick.Add(this, [] { FullSizePanelManager::Instance->Back(false); });
    settingBtn->onClick.Add(this, [this] { OnClickSettingBtn(); });
    EventSetting();
    Start(Master::RepeatCall(kSpinPeriod, Action([this] { SpinGoldIcon(); })));
    // The city may have opened on a panel already.
    SetBgInforBar(FullSizePanelManager::Instance->IsOpen);
    // Comes after EventSetting has attached the handler, so a change raised here has a listener.
    Dialog::SettingDialogI->inforFactoryToggle->SetOn(false);
    Dialog::SettingDialogI->notiControl.ShowOn(SettingDialog::kSettingNote, settingBtn->node());
}

void InformationControl::SetupUI(bool isShow) {
    for (const auto& counter : objInBars) counter->SetActive(isShow);
}

void InformationControl::SetBgInforBar(bool isOpen) {
    // Disables the picture alone and not its node, so the counters and the settings button, which
    // are its children, stay on show over the map.
    informationObj->SetEnabled(isOpen);
    backBtn->SetActive(isOpen);
    if (UserManager::Instance) UserManager::Instance->userInfor->SetActive(!isOpen);
    for (std::size_t i = 0; i < objInBars.size(); ++i) {
        Placement& placement = objInBars[i]->node().placement;
        // Equal anchors make a single point, and a zero position puts the counter right on it. On
        // a bar 2000 wide, gold stands at 1100 over a panel and at 1260 over the map.
        placement.anchorMin = placement.anchorMax = {(isOpen ? kOverPanel : kOverMap)[i], 0.5f};
        placement.position = {};
    }
}

void InformationControl::OnClickSettingBtn() { Dialog::Instance->OpenSettingDialog(); }

void InformationControl::EventSetting() {
    SettingDialog& dialog = *Dialog::SettingDialogI;
    Slider& music = *dialog.soundSlider[SettingDialog::kMusic];
    // The handler goes in before the stored volume is set, so a change raised by SetValue already
    // reaches the player. The sound slider below follows the same order.
    music.onValueChanged.Set(this, [](float value) { AudioPlayer::ChangeMusicVol(value, true); });
    music.SetValue(PlayerPrefsManager::MusicVol());
    Slider& sound = *dialog.soundSlider[SettingDialog::kSound];
    sound.onValueChanged.Set(this, [](float value) { AudioPlayer::ChangeSoundVol(value, true); });
    sound.SetValue(PlayerPrefsManager::SoundVol());
    dialog.inforFactoryToggle->onValueChanged.Set(this, ConstructionManager::ShowInforConstruction);
    dialog.loginBtn->onClick.Set(this, [] { Dialog::Instance->OpenLoginDialog(true); });
    dialog.languageBtn->onClick.Set(this, [] { Dialog::Instance->OpenLanguageDialog(); });
    dialog.feedBackBtn->onClick.Set(this, [] {
        // The settings dialog is closed first, so that it does not stay open with the honour
        // panel.
        Dialog::Instance->OnClickCloseDialog();
        HonorableTwControl::Instance->OpenPanel(true);
    });
    // An empty address hides the button, so its handler below cannot be clicked without a page to
    // open.
    dialog.ShowCommunity(!Services::Get().settings.communityUrl.empty());
    dialog.aboutUsBtn->onClick.Set(this, [] { Device::OpenUrl(Services::Get().settings.communityUrl); });
}

void InformationControl::SpinGoldIcon() {
    const Ref<Image> icon = objInBars[0]->moneyIcon;
    const std::vector<Sprite> frames = Resources::LoadSprites("Textures/TopBar/icon_gold");
    // Holds its own copies of the icon reference and the first frame, because the local list is
    // gone by the time the spin ends. There has to be at least one frame. Afterwards the icon
    // keeps that frame, not the sprite ResourceView gave it.
    const auto rest = [icon, first = frames.front()] { icon->sprite = first; };
    Master::PlayAnimationTime(*icon, frames, kSpinSeconds, false, *this, {.onComplete = rest});
}

void InformationControl::AnimShowUI() { SlideTo(kShownHeight); }

void InformationControl::AnimHideUI() { SlideTo(kHiddenHeight); }

void InformationControl::SlideTo(float height) {
    // A slide still under way would go on writing the same height, so it is ended first. The new
    // one starts wherever the bar was caught.
    Tweens::Kill(informationObj->node());
    DOTweenManager::TweenMoveAnchorVelocityY(informationObj->node(), height, kSlideVelocity);
}

void InformationControl::DisplayUI(bool isShown) {
    // Without this, an unfinished slide would carry the bar away from the height set below.
    Tweens::Kill(informationObj->node());
    informationObj->node().placement.position.y = isShown ? kShownHeight : kHiddenHeight;
}

}  // namespace wk
