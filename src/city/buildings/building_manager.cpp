/*
 * Drives one building of the city, chosen by twType: what stands on its plot, its name and notice
 * icon, and the panel that a tap opens. On a plot left to the player, control runs from a tap on
 * the site to the shared buy panel, then through Check and Execute to the hammering, whose
 * callback reads the new record through SetupTw. The member `site` holds the waiting site and is
 * emptied when the hammering starts.
 */
#include "city/buildings/building_manager.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/buffs/buff.hpp"
#include "city/buildings/build_building.hpp"
#include "city/buildings/build_construction_control.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/upgrade_lv_tw.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "engine/math/rounding.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/util/master.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {
namespace {

constexpr char kTowerNote[] = "tower";

}  // namespace

void BuildingManager::InitNote() {
    notifControl.AddNote(kTowerNote);
    towerNote = notifControl.Find(kTowerNote);
    towerNote->OnValueChange.Add(this, [this](int value) { UpdateAnimNoticeState(value != 0); });
}

void BuildingManager::OnCreate() {
    body->OnClick.Add(this, [this] { OnClickOpenPanel(); });
    iconTw->onClick.Add(this, [this] { OnClickOpenPanel(); });
    UpgradeLvTw::AfterUpdateInfor.Add(this, [this](ConstructionType construction) { UpdateInforHouse(construction); });
    ConstructionManager::OnChangeInforCity.Add(this, [this](bool isShown) { nameTw->SetActive(isShown); });
    nameTw->SetNameText(TableName(towerNames[Index(twType)]));
}

// Reads the record afresh, so the same call also serves as the callback of BuildTw, where the type
// now counts as built and the second branch shows the building.
void BuildingManager::SetupTw() {
    const bool isBuilt = BuildingDataManager::Instance->IsBuilt(twType);
    // The story leaves these two sites to the player.
    const bool isLeftToPlayer = twType == BuildingType::Honorable || twType == BuildingType::Survivor;
    if (isLeftToPlayer && !isBuilt && TutorialDataManager::Instance->CheckTut(TutorialData::buildBenefitBuilding)) {
        SetupForBuild();
        ShowGround();
    } else {
        ShowBuilding(isBuilt);
    }
}

void BuildingManager::ShowBuilding(bool isShown) {
    body->SetActive(isShown);
    inforTws->SetActive(isShown);
    ground->SetActive(isShown);
}

void BuildingManager::UpdateInforHouse(ConstructionType construction) {
    // The event is shared by all constructions, so those of another type are passed over.
    if (construction == twType) nameTw->ShowLevelOf(construction);
}

void BuildingManager::UpdateAnimNoticeState(bool hasNotice) {
    iconTw->SetActive(hasNotice);
    if (hasNotice)
        iconSwing->AnimNoticeIcon();
    else
        iconSwing->StopAnimNoticeIcon();
}

void BuildingManager::OnClickOpenPanel() {
    if (IsPanelAllowed() && twPanel) twPanel->OpenPanel(true);
}

bool BuildingManager::IsPanelAllowed() const {
    switch (twType) {
        case BuildingType::Barrack:
            // A finished lesson opens the barrack for good, and a running one opens it for as long
            // as it lasts.
            return TutorialDataManager::Instance->CheckTut(TutorialData::changeHeroTeam) ||
                   TutorialManager::IsRunningTut(TutorialData::changeHeroTeam);
        case BuildingType::MainBuilding: return ConstructionManager::IsUnlockResourceHouse();
        default: return true;
    }
}

void BuildingManager::SetupForBuild() {
    // A second call must not lay another site over the first, whose only reference here would be
    // lost.
    if (site) return;
    site = BuildConstructionControl::Instance->SetAnimBuild(*ground, body->Order());
    BuildConstructionControl::SetupForBuilding(*site, false);
    // Has to follow SetAnimBuild, which clears the listeners of the site.
    site->SetOnClick(this, [this] { OnClickBuildTw(); });
}

void BuildingManager::OnClickBuildTw() {
    const SitePrice free;
    BotViewPanel::Instance->OpenBuildMainTower(node(), twType, free);
    // The panel is a single shared instance, so Set is used to replace the listener of the plot
    // that opened it before.
    for (const auto& button : BuyBuildingBotViewPanel::Instance->buyFactoryBtn)
        button->onClick.Set(this, [this] { OnClickBuyBuilding(); });
}

void BuildingManager::OnClickBuyBuilding() {
    // A second tap finds the site already given up by BuildTw and ends here.
    if (!site) return;
    PlaySound("build_confirm");
    const BuildBuilding action{twType};
    // Asked before the panel closes, so that a refusal leaves it open.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    BotViewPanel::Instance->OnClickCloseBotViewPanel();
    // The record must change before BuildTw, whose callback reads it; otherwise SetupTw would find
    // the building unbuilt.
    Execute(action);
    BuildTw([] { NoticeText::Instance->ShowCompleteConstruct(); });
}

// The record has changed already. The hammering only shows it, and may be cut short.
void BuildingManager::BuildTw(Action onDone) {
    // The member is emptied at once, because the site returns to the pool by itself and may then
    // serve another plot.
    AnimBuildTwControl& bought = *std::exchange(site, {});
    bought.AnimBuild(AnimBuildTwControl::kUsualStrokes, [this] { SetupTw(); }, std::move(onDone));
}

TextData BuildingManager::DescripEffect() const {
    switch (twType) {
        case BuildingType::Barrack: return {"building", "barrack descrip 0"};
        case BuildingType::TechCenter: return {"building", "tech descrip 0"};
        case BuildingType::Survivor: return {"building", "survivors descrip 0"};
        case BuildingType::Benefit: return {"building", "benefit descrip 0"};
        case BuildingType::Gift: return {"building", "gift descrip 0"};
        case BuildingType::MainBuilding:
            return {
                "building", "main descrip 0", {std::to_string(BattleDataManager::Instance->wallStats.HpAfterBuff())}};
        default: return {};
    }
}

std::vector<UpgradeDetail> BuildingManager::UpgradedDetail() const {
    const auto text = [unit = twType == BuildingType::Benefit ? "" : "%"](float value) {
        return Master::FloatText(RoundToDecimals(value, 2)) + unit;
    };
    // Reads this building's own share and not the total, as other sources may feed the same buff.
    // BuffOf gives null for a type without upgrades, so twType must be an upgradeable one.
    const float current = BuildingDataManager::BuffOf(twType)->GetBuffValue(EnumName(twType));
    const float next = BuildingDataManager::Instance->data.EffectBuilding(twType, 1);
    // The last entry is the gain and not the new effect: 11 now and 13 next show as 11 and 2.
    return {{{"UI", "current effect level"}, {"UI", "next effect level"}, text(current), text(next - current)}};
}

}  // namespace wk
