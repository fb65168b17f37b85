// A special building on the city map: absent, a site that waits for a tap, or standing and leading to its panel.
#pragma once

#include "city/buildings/anim_build_tw_control.hpp"
#include "city/buildings/name_plate.hpp"
#include "city/data/upgrade_detail.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk {

class FullSizePanel;

class BuildingManager : public Component {
public:
    explicit BuildingManager(BuildingType twType) : twType(twType) {}

    const BuildingType twType;
    Ref<MapSprite> body;
    Ref<Node> ground;              // the plot, and the parent of `site`
    Ref<AnimBuildTwControl> site;  // only while it waits to be built
    Ref<FullSizePanel> twPanel;    // the panel enters itself here, when it is created

    // The building shows its icon while `towerNote` is above zero. Its panel hangs its own notes under that one.
    NumberNotification notifControl;
    NumberNotification::Note* towerNote = nullptr;

    // Shows the building if it stands, or the site that it is owed.
    virtual void SetupTw();
    // The site shows once the plot does.
    void SetupForBuild();
    void ShowGround() { ground->SetActive(true); }
    void OnClickOpenPanel();

    // For the six that can be upgraded.
    TextData DescripEffect() const;
    std::vector<UpgradeDetail> UpgradedDetail() const;

protected:
    void OnBuild() override;
    void OnCreate() override;
    void ShowBuilding(bool isShown);

    Ref<NamePlate> nameTw;

private:
    void InitNote();
    bool IsPanelAllowed() const;
    void UpdateInforHouse(ConstructionType construction);
    void UpdateAnimNoticeState(bool hasNotice);

    void OnClickBuildTw();
    void OnClickBuyBuilding();
    void BuildTw(Action onDone);

    Ref<Node> inforTws;
    Ref<Button> iconTw;
    Ref<SwingingIcon> iconSwing;
};

}  // namespace wk
