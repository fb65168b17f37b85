#include "story/guide/guide_manager.hpp"

#include <algorithm>

#include "city/camera/camera_controller.hpp"
#include "engine/input/input.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "story/guide/target_area.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {
namespace {

bool IsButton(const Node& target) { return target.Get<Button>() != nullptr; }

// On the lower edge, so that the hand leaves the button's label readable.
constexpr NoticeSpot kFingerSpot{{}, {0.5f, 0}};

// The invisible button lies above the dialogs, and must not take a tap that is meant for one.
bool IsUnderDialog(const Node& target) { return Dialog::Instance->isOpenDialog && !target.GetInParents<Dialog>(); }

}  // namespace

void GuideManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "canvas", Layer::Tutorial, -1);
    focusBtn = kit::BareButton(canvas, "focusBtn", at::Centre());
    focusBtn->pressedScale = 1;
    focusBtn->SetActive(false);
}

void GuideManager::OnCreate() {
    focusBtn->onClick.Add(this, [this] { PressTarget(); });
    LoadSceneManager::BeforeExitScene.Add(this, [this] { EndGuide(); });
}

void GuideManager::StartGuide(std::vector<Ref<Node>> listBtnFocus) {
    EndGuide();
    if (std::ranges::any_of(listBtnFocus, [](const Ref<Node>& target) { return !target; })) return;
    listGuide = std::move(listBtnFocus);
    PlayGuide();
}

void GuideManager::EndGuide() {
    RemoveFinger();
    listGuide.clear();
    currentGuide = -1;
    focusBtn->SetActive(false);
}

Node* GuideManager::CurrentTarget() const { return currentGuide < 0 ? nullptr : listGuide[currentGuide].Get(); }

void GuideManager::PlayGuide() {
    if (currentGuide + 1 >= std::ssize(listGuide) || !listGuide[currentGuide + 1]) return EndGuide();
    RemoveFinger();
    Node& target = *listGuide[++currentGuide];
    stepFrame = Time::Frame();
    if (IsButton(target)) {
        if (auto* list = target.GetInParents<ScrollView>()) list->ScrollTo(target);
        NoticeEffectManager::Instance->SetFingerPointerCV(target, kFingerSpot);
    } else {
        NoticeEffectManager::Instance->SetFingerPointerWS(target);
        CameraController::SetCamPosition(target.WorldPosition(), false);
    }
}

void GuideManager::RemoveFinger() const {
    Node* target = CurrentTarget();
    if (!target) return;
    NoticeEffectManager::Instance->SetOffEffect(
        IsButton(*target) ? NoticeType::focusFingerCV : NoticeType::focusFingerWS, *target);
}

void GuideManager::PressTarget() {
    const Ref<Node> target = CurrentTarget();
    if (!target) return;
    if (auto* button = target->Get<Button>()) {
        if (button->AnswersPress()) button->Click();
    } else if (auto* item = target->Get<Click2dItem>(); item && item->interactable) {
        item->OnClick();
    }
    // What the tap did may have ended this guide, or begun another.
    if (CurrentTarget() == target.Get()) PlayGuide();
}

// Late, so that the button follows a target that a tween or a list has just moved.
void GuideManager::OnLateUpdate() {
    if (currentGuide < 0) return;
    const Node* target = CurrentTarget();
    if (!target || IsTouchedElsewhere()) return EndGuide();
    CoverTarget(*target);
}

void GuideManager::CoverTarget(const Node& target) const {
    focusBtn->node().placement = PlacementOver(target);
    focusBtn->SetActive(target.IsActiveInHierarchy() && !IsUnderDialog(target));
}

bool GuideManager::IsTouchedElsewhere() const {
    // A quick tap begins and ends in one frame, and this one brought the finger here.
    if (Time::Frame() == stepFrame) return false;
    const Rect area = focusBtn->node().LocalRect();
    const Vec2 origin = Screen::CanvasSize() / 2 + focusBtn->node().placement.position;
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        const Vec2 point = touch.position - origin;
        const bool isInside =
            area.min.x < point.x && point.x < area.max.x && area.min.y < point.y && point.y < area.max.y;
        return touch.phase == TouchPhase::Began && !(isInside && focusBtn->IsActive());
    });
}

}  // namespace wk
