/*
 * Shows the VIP medal as a button and keeps its picture in step with the player's level.
 * VipPanelManager does the rest: it draws the level, keeps the count for the dot and opens the
 * panel.
 */
#include "missions/vip/vip_mark.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "missions/vip/vip_panel_manager.hpp"

namespace wk {
namespace {

constexpr NoticeSpot kDot{{-8, -20}, {1, 1}};

}  // namespace

void VipMark::OnBuild() {
    vipBtn = kit::IconButton(node(), "vipBtn", at::Fill(), "VIP/vip_medal_silver");
    number = kit::Picture(vipBtn->node(), "number", at::Centre(0, -30, 78, 56));
}

void VipMark::OnStart() {
    vipBtn->onClick.Add(this, [] {
        PlaySound("01_ClickNext");
        VipPanelManager::Instance->OpenPanel(true);
    });
    VipPanelManager::Instance->ShowWaitingOn(vipBtn->node(), kDot);
    UserAssetManager::OnVipUpLevel.Add(this, [this] { ShowLevel(); });
    // The event reports only later changes, so the present level is drawn once here.
    ShowLevel();
}

void VipMark::ShowLevel() const {
    VipPanelManager::ShowLevel(*vipBtn->face, *number, UserAssetManager::Instance->data.vip);
}

}  // namespace wk
