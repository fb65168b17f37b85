/*
 * Lists, in order, the steps that build the city under one root node. CityScene only collects
 * functions into a SceneDefinition; the nodes appear when the steps are run with the root. The
 * camera and the landscape come first, then the constructions, the full-size panels, the overlay
 * and the header. Order matters where a step looks for what an earlier one made, as EventPanels
 * does, and for the closing step, which raises the start-up events.
 */
#include "city/scene/city_scene.hpp"

#include "battle/barrack/panel_armies_upgrade_display.hpp"
#include "city/ambience/sand_env.hpp"
#include "city/ambience/zombie_env_manager.hpp"
#include "city/buildings/build_construction_control.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/honorable_tw_control.hpp"
#include "city/buildings/upgraded_construction_manager.hpp"
#include "city/camera/camera_main_menu.hpp"
#include "city/camera/event_on_map.hpp"
#include "city/header/energy_view.hpp"
#include "city/header/user_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/main_menu_control.hpp"
#include "city/scene/scenery.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "city/surroundings/fog_manager.hpp"
#include "city/surroundings/helicopter_envir.hpp"
#include "city/surroundings/vacant_lots.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "events/dialog/panel_event_control.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/monthly/beauty_monthly_event_manager.hpp"
#include "events/packs/gift_package_ui.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "events/store/item_store_manager.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "missions/views/quick_main_mission_control.hpp"
#include "missions/vip/vip_panel_manager.hpp"
#include "remote/news/news_control.hpp"
#include "story/script/story_control.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk {
namespace {

void AddCamera(Node& root) {
    // The qualifier is needed: a plain AddCamera here would name this very function and recurse
    // without end.
    scenery::AddCamera(root);
    root.AddChild("EventOnMap").Add<EventOnMap>();
}

void AddLandscape(Node& root) {
    // The group is placed without an offset, so this root has to stand at the world's origin. The
    // components below become siblings of the "landscape" node, not children of it, and so do not
    // belong to what AddGroup returns.
    scenery::AddGroup(root, "landscape");
    root.AddChild("VacantLots").Add<VacantLots>();
    root.AddChild("FogManager").Add<FogManager>();
    root.AddChild("HelicopterEnvir").Add<HelicopterEnvir>();
    root.AddChild("SandManager").Add<SandManager>();
    root.AddChild("ZombieEnvManager").Add<ZombieEnvManager>();
}

// The event screens, in one step: each step of the scene is a frame of loading.
void EventPanels(Node& root) {
    // The result is used without a check, so a FullSizePanelManager must already be somewhere
    // under the root when this step runs.
    auto& panels = *root.GetInChildren<FullSizePanelManager>();
    panels.AddPanel<SlotMachineControl>("SlotMachine");
    panels.AddPanel<NoelWheelEventDisplay>("NoelWheel");
    panels.AddPanel<BeautyMonthlyEventManager>("BeautyMonthlyEvent");
    panels.AddPanel<GiftStoreControl>("GiftStore");
}

}  // namespace

SceneDefinition CityScene() {
    // The id comes from the position of MainMenu in SceneName, so reordering that enum changes it.
    // The list of steps starts empty, and the order of the calls below is the order in the list.
    SceneDefinition scene{Index(SceneName::MainMenu), "MainMenu", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back(AddLandscape);
    scene.steps.push_back(Step<BuildConstructionControl>("BuildConstructionControl"));
    scene.steps.push_back(Step<BotViewPanel>("BotViewPanel"));
    scene.steps.push_back(Step<ConstructionManager>("Constructions"));
    scene.steps.push_back(Step<WallEnvManager>("WallEnvManager"));
    scene.steps.push_back(Step<GoldMineControl>("GoldMine"));
    // Has to stay ahead of EventPanels, which searches the root's children for this component and
    // adds its four panels to it.
    scene.steps.push_back(Step<FullSizePanelManager>("Panels"));
    scene.steps.push_back(PanelStep<UpgradedConstructionManager>("UpgradedConstructionManager"));
    scene.steps.push_back(PanelStep<HonorableTwControl>("HonorableTwControl"));
    scene.steps.push_back(PanelStep<ItemStoreManager>("ItemStore"));
    // Passed by name, not called: like AddCamera and AddLandscape it has the signature of a step,
    // and does its work only once it is handed the root.
    scene.steps.push_back(EventPanels);
    scene.steps.push_back(PanelStep<BenefitRewardControl>("BenefitReward"));
    scene.steps.push_back(PanelStep<VipPanelManager>("VipPanel"));
    scene.steps.push_back(PanelStep<PanelArmiesUpgradeDisplay>("Armies"));
    scene.steps.push_back(PanelStep<PanelUpgradeControl>("PanelUpgrade"));
    scene.steps.push_back(Step<UIMainMenuControl>("UIMainMenuControl"));
    // One step for three components, so they arrive in the same frame of loading. The lambda
    // captures nothing and works only on the root it is given, which lets it outlive this
    // function.
    scene.steps.push_back([](Node& root) {
        root.AddChild("BotMainMenuControl").Add<BotMainMenuControl>();
        // The packs' icons and the events' dots belong with the overlay's buttons.
        root.AddChild("GiftPackageUI").Add<GiftPackageUI>();
        root.AddChild("PanelEventControl").Add<PanelEventControl>();
    });
    scene.steps.push_back(Step<QuickMainMissionControl>("QuickMainMissionControl"));
    scene.steps.push_back(Step<UserManager>("UserManager"));
    scene.steps.push_back(Step<EnergyView>("EnergyView"));
    scene.steps.push_back(Step<InformationControl>("InformationControl"));
    scene.steps.push_back(Step<NewsControl>("NewsControl"));
    scene.steps.push_back(Step<StoryControl>("StoryControl"));
    // Last, so that everything else has started by the time it announces the city.
    scene.steps.push_back(Step<MainMenuControl>("MainMenuControl"));
    return scene;
}

}  // namespace wk
