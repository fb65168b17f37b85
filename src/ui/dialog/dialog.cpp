#include "ui/dialog/dialog.hpp"

#include <algorithm>
#include <ranges>

#include "engine/input/event_trigger.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/panel/back_key.hpp"

namespace wk {

void Dialog::OnBuild() {
    bgDialog = kit::ScreenCanvas(node(), "bgDialog", Layer::Dialogs);
    bgDialog->SetActive(false);
    blurBg = kit::Shade(*bgDialog, "blurBg").node().Add<EventTrigger>();
}

void Dialog::OnCreate() {
    BackKey::Add(this, BackKey::Rank::Dialog, [this] { return isOpenDialog; }, [this] { OnClickCloseDialog(); });
    // The dialogs go with their scene, behind the fade, while what their closing runs can still find it. One left
    // open would stand over the next scene with buttons that reach into the last: the missions' go-to into the city.
    LoadSceneManager::BeforeExitScene.Add(this, [this] { CloseAllCurrentDialogs(); });
}

void Dialog::PlayClick() { PlaySound("01_ClickNext"); }

Action Dialog::Both(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        Call(first);
        Call(second);
    };
}

void Dialog::OpenDialog(DialogData dialogData) {
    SetupOpenDialog();
    listDialogs.push_back(dialogData);
    InteractBlurBg(true);
    SetDisplayDialog(dialogData);
    DOTweenManager::ScaleOpen(*dialogData.dialog->panel);
    NoticeEffectManager::Instance->SetTitleEffect(*dialogData.dialog->titleDialog);
    Call(dialogData.onSetupDialog);
}

void Dialog::SetupOpenDialog() {
    if (isOpenDialog) return;
    isOpenDialog = true;
    bgDialog->SetActive(true);
    OnTheFirstDialogOpen();
    PlayClick();
}

void Dialog::SetDisplayDialog(const DialogData& dialogData) {
    DialogBase& dialog = *dialogData.dialog;
    ShowCoveredParts();
    // Those below the top keep their bodies, but a second ribbon and close button would read as a second dialog.
    for (const DialogData& below : listDialogs) {
        if (below.dialog.Get() == &dialog) continue;
        for (Node* part : {below.dialog->titleDialog ? below.dialog->titleDialog->Parent() : nullptr,
                           below.dialog->closeBtn ? &below.dialog->closeBtn->node() : nullptr}) {
            if (!part || !part->IsActive()) continue;
            part->SetActive(false);
            coveredParts.emplace_back(*part);
        }
    }
    blurBg->node().SetAsLastSibling();
    dialog.panel->SetAsLastSibling();
    dialog.panel->SetActive(true);
    blurBg->onDown.Set(&dialog, [&dialog](const Pointer&) { dialog.closeBtn->Click(); });
}

void Dialog::OnClickCloseDialog(Action onScaleOffDialog) {
    if (listDialogs.empty()) return;
    PlaySound("05_BackButton");
    const DialogData closing = std::move(listDialogs.back());
    listDialogs.pop_back();

    Node& panel = *closing.dialog->panel;
    DOTweenManager::ScaleOff(panel, [this, &panel, shield = Ref(Shield(panel)), closing, onScaleOffDialog] {
        shield->Destroy();
        AfterScaleOff(panel);
        Call(closing.onCloseDialog);
        Call(onScaleOffDialog);
    });
}

// Keeps the panel's full size while it shrinks, so that the second of a double tap finds neither a button nor the blur.
Node& Dialog::Shield(const Node& panel) {
    constexpr float kOverhang = 50;  // the close button's
    auto& shield = bgDialog->AddChild("shield", panel.placement).Add<Graphic>();
    shield.raycastTarget = true;
    shield.raycastPadding = kOverhang;
    return shield.node();
}

void Dialog::AfterScaleOff(Node& panel) {
    panel.SetAsFirstSibling();
    if (!listDialogs.empty()) {
        SetDisplayDialog(listDialogs.back());
        Call(listDialogs.back().onSetupDialog);
        return;
    }
    bgDialog->SetActive(false);
    if (std::exchange(isOpenDialog, false)) OnAllDialogsClose();
}

void Dialog::CloseAllCurrentDialogs() {
    // Detached first: a callback may open a dialog, and that one stays.
    const std::vector<DialogData> closed = std::exchange(listDialogs, {});
    isOpenDialog = false;
    DeactiveAllDialog();
    for (const DialogData& entry : closed | std::views::reverse) Call(entry.onCloseDialog);
    if (!isOpenDialog) OnAllDialogsClose();
}

void Dialog::ShowCoveredParts() {
    for (const Ref<Node>& part : coveredParts)
        if (part) part->SetActive(true);
    coveredParts.clear();
}

void Dialog::DeactiveAllDialog() {
    ShowCoveredParts();
    bgDialog->SetActive(false);
    for (Node* child : bgDialog->Children()) child->SetActive(child == &blurBg->node());
}

bool Dialog::CheckOpeningDialog(const DialogBase& dialog) {
    return std::ranges::any_of(Instance->listDialogs,
                               [&](const DialogData& entry) { return entry.dialog.Get() == &dialog; });
}

void Dialog::InteractBlurBg(bool isInteractive) { blurBg->SetEnabled(isInteractive); }

}  // namespace wk
