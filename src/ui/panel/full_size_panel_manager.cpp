/*
 * Serves as the root of the panel tree and reacts to its events. The static events of the whole
 * tree tell it when to hide or show the top panel, and its own state event locks or frees the
 * camera. Back closes whichever panel is on top.
 */
#include "ui/panel/full_size_panel_manager.hpp"

#include "city/camera/camera_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/panel/back_key.hpp"

namespace wk {

void FullSizePanelManager::OnBuild() {
    // No parent is joined here, so parentPanel stays null and the walks up the tree end at this
    // panel.
    panel = kit::ScreenCanvas(node(), "panels", Layer::Panels);
    panel->SetActive(false);
}

void FullSizePanelManager::OnCreate() {
    OnChangeStatePanel.Add(this, [this](bool isOpen) { ActionOnChangeStatePanel(isOpen); });
    OnHasPanelClose.Add(this, [this] { ActionOnHasPanelClose(); });
    BeforeHasPanelOpen.Add(this, [this](FullSizePanel& opening) { ActiveBeforeHasPanelOpen(opening); });
    BackKey::Add(this, BackKey::Rank::Panel, [this] { return IsOpen; }, [this] { Back(true); });
}

void FullSizePanelManager::Back(bool isSound) {
    if (!IsOpen) return;
    if (isSound) PlaySound("05_BackButton");
    CloseLastChild();
}

void FullSizePanelManager::CloseLastChild() {
    if (FullSizePanel* top = LastChildOpen()) top->ClosePanel();
}

void FullSizePanelManager::ActionOnChangeStatePanel(bool isOpen) {
    if (!CameraController::Instance) return;
    if (isOpen) return CameraController::LockMoveCamera();
    CameraController::UnLockMoveCamera();
    CameraController::SetCameraSize(ToFloat(CameraController::Instance->camZoomMax));
}

void FullSizePanelManager::ActionOnHasPanelClose() {
    if (FullSizePanel* top = LastChildOpen()) top->ShowPanel();
}

void FullSizePanelManager::ActiveBeforeHasPanelOpen(FullSizePanel& opening) {
    // The root opens after its descendants. By then LastChildOpen already finds the new panel,
    // which would be told to hide.
    if (&opening == this) return;
    if (FullSizePanel* top = LastChildOpen()) top->HidePanel();
}

}  // namespace wk
