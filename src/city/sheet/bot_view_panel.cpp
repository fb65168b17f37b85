/*
 * Opens, fills and closes the city's bottom sheet. The specific openers go through
 * OpenBotViewPanel, which ends the previous content, locks the camera and shows the new one; they
 * then set the spotlight and let the content fill itself in. Closing reverses this and runs the
 * exit action last. isOpenBotViewPanel is what the back key, the camera hold and the spotlight's
 * callback consult, so it has to change before anything that depends on it.
 */
#include "city/sheet/bot_view_panel.hpp"

#include "city/camera/camera_controller.hpp"
#include "city/resources/buy_resource_panel.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "engine/canvas/canvas.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/focus/focus_panel_manager.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {
namespace {

constexpr float kZoomSpeed = 40;
constexpr int kHouseSpotlightHigh = -80;

}  // namespace

void BotViewPanel::OnCreate() {
    bgBotViewPanel->SetActive(false);
    closeBtn->onClick.Set(this, [this] { OnClickCloseBotViewPanel(); });
    BackKey::Add(
        this, BackKey::Rank::BottomSheet, [this] { return isOpenBotViewPanel; },
        [this] { OnClickCloseBotViewPanel(); });
    // The last dialog or panel frees the camera as it closes, whether the sheet is still open or not.
    const auto holdCamera = [this] {
        if (isOpenBotViewPanel) CameraController::LockMoveCamera();
    };
    Dialog::OnAllDialogsClose.Add(this, holdCamera);
    FullSizePanel::OnHasPanelClose.Add(this, holdCamera);
}

// The action is static and would outlive the sheet, so it is dropped here without being run.
void BotViewPanel::OnDestroy() { OnExitPanel = {}; }

void BotViewPanel::OpenBotViewPanel(Node& panel, Action onDone) {
    // Emptied before it is called, so it cannot run twice, even if it opens or closes the sheet
    // itself. This also means a content must set its own action after this call, not before.
    Call(std::exchange(OnExitPanel, {}));
    isOpenBotViewPanel = true;
    CameraController::LockMoveCamera();
    // Hides the new content as well, so it must come before the activation below.
    UnDisplayAllPanel();
    panel.SetActive(true);
    // The contents share one header, which moves to whichever is shown.
    topBg->SetParent(panel);

    bgBotViewPanel->interactable = true;
    Tweens::Kill(bgBotViewPanel->node());  // it may still be closing
    DOTweenManager::ScaleOpen(bgBotViewPanel->node(), std::move(onDone));
}

void BotViewPanel::OpenBuildFactory(const Node& factory, const SitePrice& price, int type, int factoryNumber,
                                    int unlockLv) {
    BuyBuildingBotViewPanel& content = *BuyBuildingBotViewPanel::Instance;
    // Opening comes first because it runs and clears the previous content's exit action; the
    // content is filled in only after that.
    OpenBotViewPanel(*content.bgBuildFactory);
    Spotlight(factory.WorldPosition());
    content.OpenBuyFactoryPanel(price, type, factoryNumber, unlockLv);
}

void BotViewPanel::OpenBuildMainTower(const Node& tw, BuildingType twType, const SitePrice& price) {
    BuyBuildingBotViewPanel& content = *BuyBuildingBotViewPanel::Instance;
    OpenBotViewPanel(*content.bgBuildFactory);
    Spotlight(tw.WorldPosition());
    content.OpenBuyMainTwPanel(price, twType);
}

void BotViewPanel::OpenBuyResourcePanel(ResourceHouseManagerBase& house) {
    BuyResourcePanel& content = *BuyResourcePanel::Instance;
    OpenBotViewPanel(*content.buyResourcePanel);
    SetupResourcePanel(house.node().WorldPosition(), house.houseType);
    content.OpenBuyResourcesPanel(house);
}

void BotViewPanel::SetupResourcePanel(Vec2 position, ResourceHouseType houseType) {
    Spotlight(position, kHouseSpotlightHigh);
    // The other kinds of house open without a sound.
    if (houseType == ResourceHouseType::House || houseType == ResourceHouseType::Garage) PlaySound("build_confirm");
    if (houseType == ResourceHouseType::Turbine) PlaySound("sfx_lowvoltage");
}

void BotViewPanel::OnClickCloseBotViewPanel() {
    CameraController::ZoomCameraSize(ToFloat(CameraController::Instance->camZoomMin), kZoomSpeed);
    // Cleared before the camera is released, so that holdCamera no longer locks it again.
    isOpenBotViewPanel = false;
    CameraController::UnLockMoveCamera();
    bgBotViewPanel->interactable = false;  // nothing is bought from a sheet on its way out
    Tweens::Kill(bgBotViewPanel->node());
    DOTweenManager::ScaleOff(bgBotViewPanel->node());
    // Comes last, when the sheet already counts as closed. If the action opens it again, that
    // opening stands, since it stops the closing animation and locks the camera anew.
    Call(std::exchange(OnExitPanel, {}));
}

void BotViewPanel::UnDisplayAllPanel() {
    // Contents are expected to be direct children of the sheet's node; anything deeper is hidden
    // only along with its parent.
    for (Node* content : bgBotViewPanel->node().Children()) content->SetActive(false);
}

void BotViewPanel::Spotlight(Vec2 position, int deltaHigh) {
    // The back key can close the sheet before the camera has arrived and the shade is up.
    const auto dropIfClosed = [this] {
        if (!isOpenBotViewPanel) FocusPanelManager::Instance->SetOffFocusDarkPanel();
    };
    // The callback checks the flag when it runs, not now, so a sheet that has closed in the
    // meantime gets its shade removed.
    FocusPanelManager::Instance->SetFocusObject(position, WhileAlive(this, dropIfClosed), deltaHigh);
}

}  // namespace wk
