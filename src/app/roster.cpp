/*
 * Lists what the game is assembled from. AllScenes returns the scene definitions, which Game
 * registers, and AddManagers hangs the managers, panels and dialogs that outlast a scene on the
 * kept node. Game calls them in that order and loads the first scene afterwards. A definition is
 * only a recipe, a number, a name and steps that take a root node, while AddManagers creates its
 * components at once and leaves their creation hooks to run later.
 */
#include "app/roster.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/get_army_panel.hpp"
#include "battle/dialogs/reset_level_tank_dialog.hpp"
#include "battle/dialogs/tank_profile_dialog.hpp"
#include "battle/field/battle_field_scene.hpp"
#include "chat/connection/photon_chat_manager.hpp"
#include "chat/profile/change_user_ava_dialog.hpp"
#include "chat/profile/change_user_name_dialog.hpp"
#include "chat/profile/user_profile_dialog.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "chat/rooms/chat_dialog.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/upgraded_construction_dialog.hpp"
#include "city/header/level_up_scene.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/infor_factory_dialog.hpp"
#include "city/mine/upgrade_factory_dialog.hpp"
#include "city/offline/normal_reward_control.hpp"
#include "city/offline/offline_dialog.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/scene/city_scene.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/avatars/beauty_ava_view_dialog.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/gifts/beauty_gift_store_dialog.hpp"
#include "companions/scene/beauty_scene.hpp"
#include "events/dialog/events_dialog.hpp"
#include "events/packs/gift_package_manager.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/slots/slot_machine_reward_dialog.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/ads/rewarded_video_card.hpp"
#include "foundation/app/first_scene_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/app/internet_checker.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/audio/audio_player.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/notifications/mobile_notification_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/scenes/title_art.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/views/complete_main_mission_dialog.hpp"
#include "missions/views/mission_dialog.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/account/login_dialog.hpp"
#include "remote/account/sign_in_dialog.hpp"
#include "remote/gift_codes/gift_code_manager.hpp"
#include "remote/gift_codes/redeem_gift_code_dialog.hpp"
#include "remote/login/login_display_manager.hpp"
#include "remote/news/update_news_dialog.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "rescue/scene/hero_rescue_scene.hpp"
#include "rescue/ui/do_rescue_dialog.hpp"
#include "story/guide/guide_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "story/video/video_player_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/dialog/select_quantity_dialog.hpp"
#include "ui/focus/focus_panel_manager.hpp"
#include "ui/focus/touch_screen_effect.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/text_size_calculator.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/rewards/reward_view_dialog.hpp"
#include "ui/settings/language_dialog.hpp"
#include "ui/settings/setting_dialog.hpp"
#include "ui/widgets/block_canvas.hpp"
#include "ui/widgets/gray_panel.hpp"
#include "worldmap/hunt/flow/do_hunt_zombie_dialog.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene.hpp"
#include "worldmap/map/world_map_scene.hpp"
#include "worldmap/players/player_profile_manager.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"
#include "worldmap/signals/signal_dialog.hpp"
#include "worldmap/visit/other_user_map_scene.hpp"

namespace wk {
namespace {

// Takes the number and the name from one enumerator, so that the two cannot disagree. The number
// must be Index(name), because Game asks for the first scene by that same index.
SceneDefinition Scene(SceneName name, std::vector<std::function<void(Node&)>> steps) {
    return {Index(name), std::string(EnumName(name)), std::move(steps)};
}

}  // namespace

// Builds a new list at each call, so the caller may move the definitions out of it, as Game does.
std::vector<SceneDefinition> AllScenes() {
    std::vector<SceneDefinition> scenes;
    // Game's constructor loads this scene by its index as soon as the managers exist, so the entry
    // cannot be left out.
    scenes.push_back(Scene(SceneName::FirstScene, {[](Node& root) { root.Add<FirstSceneManager>(); }}));
    // A plain function that takes the root node serves as a step just as the lambdas do.
    scenes.push_back(Scene(SceneName::LoadScene, {AddTitleBackdrop}));
    scenes.push_back(Scene(SceneName::LoginScene, {[](Node& root) { root.Add<LoginDisplayManager>(); }}));
    // From here on the functions return finished definitions, so these do not pass through the
    // helper above.
    scenes.push_back(CityScene());
    scenes.push_back(WorldMapScene());
    scenes.push_back(OtherUserMapScene());
    scenes.push_back(BattleFieldScene());
    scenes.push_back(HeroRescueScene());
    scenes.push_back(ZombieHuntScene());
    scenes.push_back(BeautyScene());
    return scenes;
}

// Every singleton is claimed before the first creation hook runs; the hooks then run in this order.
void AddManagers(Node& kept) {
    // Each manager gets a child node of its own. The position of a line matters as much as its
    // presence: this hook runs before all the others, and whatever a later hook needs from an
    // earlier one has to be listed above it.
    kept.AddChild("PlayerPrefsManager").Add<PlayerPrefsManager>();
    // The text names the node, not the component, and the two may differ, as they do here and for
    // "Notifications" below.
    kept.AddChild("General").Add<LanguageManager>();
    kept.AddChild("DOTweenManager").Add<DOTweenManager>();
    kept.AddChild("AudioPlayer").Add<AudioPlayer>();
    kept.AddChild("MusicGlobal").Add<MusicGlobal>();
    // BattleDataManager subscribes to this class's OnResetLocalGame in its own hook, which runs
    // after this one. A reset raised before then would come ahead of that subscription.
    kept.AddChild("GameController").Add<GameController>();
    kept.AddChild("LoadSceneManager").Add<LoadSceneManager>();
    kept.AddChild("LoadAssetBundleSource").Add<LoadAssetBundleSource>();
    kept.AddChild("VideoPlayerManager").Add<VideoPlayerManager>();
    kept.AddChild("InternetChecker").Add<InternetChecker>();
    kept.AddChild("FirebaseManager").Add<FirebaseManager>();
    // The battle code reads its tables through this class's static commonData, which it can reach
    // without an instance. InitStatsAllArmies copies rows out of it, so the tables have to be
    // filled before the buffs are reported ready.
    kept.AddChild("PullSourceManager").Add<PullSourceManager>();
    // Its hook runs before that of BattleDataManager, which repairs and builds the army not in the
    // hook itself but later, when the buffs are ready.
    kept.AddChild("LocalDataManager").Add<LocalDataManager>();
    // Stands before BuffManager on purpose of order: its hook subscribes to OnAllBuffsReady, and
    // by the time BuffManager's hook runs that subscription is in place. The other way round, an
    // announcement made inside BuffManager's hook could pass before anyone here listens, and the
    // army would stay unbuilt.
    kept.AddChild("BattleDataManager").Add<BattleDataManager>();
    kept.AddChild("BuildingDataManager").Add<BuildingDataManager>();
    kept.AddChild("BuffManager").Add<BuffManager>();
    kept.AddChild("UserAssetManager").Add<UserAssetManager>();
    kept.AddChild("DailyRewardDataManager").Add<DailyRewardDataManager>();
    kept.AddChild("GoldFactoryDataManager").Add<GoldFactoryDataManager>();
    kept.AddChild("MissionDataManager").Add<MissionDataManager>();
    kept.AddChild("ResourcesDataManager").Add<ResourcesDataManager>();
    kept.AddChild("TechDataManager").Add<TechDataManager>();
    // AddHeavyTankData asks this manager, through its Instance, whether a new tank may join the
    // line-up by itself, so it must exist before a tank is granted.
    kept.AddChild("TutorialDataManager").Add<TutorialDataManager>();
    kept.AddChild("WorldClockManager").Add<WorldClockManager>();
    kept.AddChild("ChatDataManager").Add<ChatDataManager>();
    kept.AddChild("EventDataManager").Add<EventDataManager>();
    kept.AddChild("BeautyDataManager").Add<BeautyDataManager>();
    kept.AddChild("HeroRescueDataManager").Add<HeroRescueDataManager>();
    kept.AddChild("GovernmentDataManager").Add<GovernmentDataManager>();
    kept.AddChild("NormalRewardControl").Add<NormalRewardControl>();
    kept.AddChild("OnlEventsManager").Add<OnlEventsManager>();
    kept.AddChild("GiftPackageManager").Add<GiftPackageManager>();
    // A new tank whose rarity is above 0 is announced through this class by AddHeavyTankData.
    kept.AddChild("PhotonChatManager").Add<PhotonChatManager>();
    kept.AddChild("AdManager").Add<AdManager>();
    kept.AddChild("RewardedVideoCard").Add<RewardedVideoCard>();
    kept.AddChild("GiftCodeManager").Add<GiftCodeManager>();
    kept.AddChild("PlayerProfileManager").Add<PlayerProfileManager>();
    // Added without a condition, whatever the platform, although the type is named for one.
    kept.AddChild("Notifications").Add<MobileNotificationManagerAndroid>();

    kept.AddChild("BackKey").Add<BackKey>();
    kept.AddChild("BlockCanvas").Add<BlockCanvas>();
    kept.AddChild("GetCardPanel").Add<GetCardPanel>();
    kept.AddChild("GetArmyPanel").Add<GetArmyPanel>();
    kept.AddChild("GrayPanel").Add<GrayPanel>();
    // In spite of its name this is no entry of AllScenes but a component on the kept node, so
    // changing scenes does not remove it.
    kept.AddChild("LevelUpScene").Add<LevelUpScene>();
    // After the reveal: a closing save must also credit the money that its cards send flying.
    kept.AddChild("MoneyEffect").Add<MoneyEffect>();

    // One component serves all the kinds added below. It has to be held by reference, since a
    // plain auto would ask for a copy and the kinds would go to that. The AddKind calls run at
    // once, while the hooks wait for the build scope in Game to close, so the kinds are in place
    // before the first hook of any manager.
    auto& dialogs = kept.AddChild("Dialog").Add<Dialog>();
    dialogs.AddKind(Dialog::GetBeautyAvaViewDialogI);
    dialogs.AddKind(Dialog::BeautyGiftStoreDialogI);
    dialogs.AddKind(Dialog::CardPackageViewDialogI);
    dialogs.AddKind(Dialog::ChangeUserAvaDialogI);
    dialogs.AddKind(Dialog::ChangeUserNameDialogI);
    dialogs.AddKind(Dialog::ChatDialogI);
    dialogs.AddKind(Dialog::CompleteMainMissionDialogI);
    dialogs.AddKind(Dialog::DoRescueDialogI);
    dialogs.AddKind(Dialog::DoHuntZombieDialogI);
    dialogs.AddKind(Dialog::EventsDialogI);
    dialogs.AddKind(Dialog::LanguageDialogI);
    dialogs.AddKind(Dialog::LoginDialogI);
    dialogs.AddKind(Dialog::InforFactoryDialogI);
    dialogs.AddKind(Dialog::TankProfileDialogI);
    dialogs.AddKind(Dialog::ResetLevelTankDialogI);
    dialogs.AddKind(Dialog::MissionDialogI);
    dialogs.AddKind(Dialog::NormalSmallDialogI);
    dialogs.AddKind(Dialog::OfflineDialogI);
    dialogs.AddKind(Dialog::RewardViewDialogI);
    dialogs.AddKind(Dialog::RedeemGiftCodeDialogI);
    dialogs.AddKind(Dialog::SelectQuantityDialogI);
    dialogs.AddKind(Dialog::PlayerProfileDialogI);
    dialogs.AddKind(Dialog::SettingDialogI);
    dialogs.AddKind(Dialog::SignalDialogI);
    dialogs.AddKind(Dialog::SlotMachineRewardDialogI);
    dialogs.AddKind(Dialog::UpdateNewsDialogI);
    dialogs.AddKind(Dialog::SignInDialogI);
    dialogs.AddKind(Dialog::UpgradedConstructionDialogI);
    dialogs.AddKind(Dialog::UpgradeFactoryDialogI);
    dialogs.AddKind(Dialog::UserProfileDialogI);

    kept.AddChild("DailyMissionControl").Add<DailyMissionControl>();
    // AddHeavyTankData reports each tank it adds to CollectTankWeekly. This hook comes well after
    // BattleDataManager's, so a tank granted from inside an earlier hook would be reported before
    // this control has been set up.
    kept.AddChild("WeeklyMissionControl").Add<WeeklyMissionControl>();
    kept.AddChild("NoticeEffectManager").Add<NoticeEffectManager>();
    kept.AddChild("TextSizeCalculator").Add<TextSizeCalculator>();
    kept.AddChild("NoticeText").Add<NoticeText>();
    kept.AddChild("FocusPanelManager").Add<FocusPanelManager>();
    kept.AddChild("TouchScreenEffect").Add<TouchScreenEffect>();
    kept.AddChild("GuideManager").Add<GuideManager>();
    // TutorialDataManager stands further up, so its hook has already run when this one does.
    kept.AddChild("TutorialManager").Add<TutorialManager>();

    // These fill the mission dialog, so they come after it.
    kept.AddChild("MainMission").Add<MainMission>();
}

}  // namespace wk
