/*
 * Enters the honour panel at its building and fits its text and button to whether there is a page
 * to open. The link is tested once, when the panel starts.
 */
#include "city/buildings/honorable_tw_control.hpp"

#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "engine/platform/device.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr Vec2 kHighlightGrow{30, 30};

}  // namespace

void HonorableTwControl::OnCreate() {
    // The building is used without a null test, so the towers must exist before this panel is
    // created.
    ConstructionManager::GetBuilding(BuildingType::Honorable)->twPanel = this;
    gogoBtn->onClick.Add(this, OnClickGoGoBtn);
}

void HonorableTwControl::OnStart() {
    const bool hasPage = Device::IsWebLink(PullSourceManager::urlMaintain);
    invitationText->SetText("honor", hasPage ? "invitation" : "no page");
    // The click handler does not test the link itself; without a page the button is disabled here.
    gogoBtn->SetInteractable(hasPage);
    gogoBtn->label->SetText("honor", hasPage ? "go" : "go later");
    if (hasPage) NoticeEffectManager::Instance->SetHighlight(gogoBtn->node(), kHighlightGrow);
}

void HonorableTwControl::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    PlaySound("01_ClickNext");
}

void HonorableTwControl::OnClickGoGoBtn() { Device::OpenUrl(PullSourceManager::urlMaintain); }

}  // namespace wk
