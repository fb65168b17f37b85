/*
 * Runs the city overlay: it wires the side buttons, shows features as the player reaches them, and
 * points a finger at auto-collect or at the mission button. OnCreate subscribes to the managers
 * and then applies saved progress through ShowUnlocked; later events adjust single items. OnStart
 * attaches the click handlers and starts the online reward, the badge value and the effects. Each
 * hint is a task with its own handle, and auto-collect takes precedence: starting it stops the
 * mission hint, which does not start while the other runs.
 */
#include "city/overlay/ui_main_menu_control.hpp"

#include "battle/barrack/barrack_upgrade_display.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/upgraded_construction_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/tech_board.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/scene/beauty_scene.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/views/mission_dialog.hpp"
#include "story/guide/guide_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/signals/signal_dialog.hpp"

namespace wk {
namespace {

// A rescue or hunt camp of the world map, any of the ten.
void OpenWorldMapOn(std::string_view reason) {
    constexpr int kCamps = 10;
    WorldMapControl::orderObjRS = Random::Range(0, kCamps);
    LoadSceneManager::LoadScene(SceneName::WorldMap, true, {}, reason);
}

constexpr char kBeautyNote[] = "beautyNote";
constexpr NoticeSpot kTopRight{{}, {1, 1}};
constexpr float kQuickMissionFps = 24;
constexpr float kUnaffordableAlpha = 0.5f;

// The first chapter that has each feature.
constexpr int kOnlineRewardChapter = 2;
constexpr int kTechBoardChapter = 3;
constexpr int kConstructionsChapter = 5;
constexpr int kEventsChapter = 6;

// Real seconds the finger stays up. The two periods below count from one appearance to the next
// and must be longer than this: 5 leaves a pause of 2, and 4 a pause of 1.
constexpr float kFingerSeconds = 3;
constexpr float kAutoCollectHintPeriod = 5;
constexpr float kMissionHintPeriod = 4;
constexpr int kMissionHintDelay = 4;  // after auto-collect has started

bool IsDone(std::string_view step) { return TutorialDataManager::Instance->CheckTut(step); }

// Through a whole tutorial, not only while it points: behind its speeches and pauses nothing else can be pressed.
bool IsBeingLed() { return TutorialManager::IsRunningTut() || GuideManager::Instance->CurrentTarget(); }

// The tile's upper left: the hand, which comes from below on the left, then leaves the caption and the mission banner
// under the tile readable.
constexpr NoticeSpot kHintSpot{{}, {0.1f, 0.9f}};

// A hint gives way to a tutorial or a guide, so that the player never sees two fingers.
Task PointAtIE(Ref<Node> target, float period, bool hasPointer) {
    // While the player is being led, continue goes to the pause, so the check repeats after each
    // pause until the finger may appear. The target is a Ref taken by value, so the task holds its
    // own copy across the waits.
    for (co_await NextFrame();; co_await RealSeconds(period - kFingerSeconds)) {
        if (IsBeingLed()) continue;
        NoticeEffectManager::Instance->SetFingerPointerCV(*target, kHintSpot, hasPointer);
        const double end = Time::Real() + static_cast<double>(kFingerSeconds);
        // Ends early when a tutorial or guide starts, so the finger goes without waiting out its 3
        // seconds. If the task is stopped during this wait, the removal below is not reached,
        // which is why the StopFocus methods take the finger off themselves.
        co_await Until([end] { return Time::Real() >= end || IsBeingLed(); });
        NoticeEffectManager::Instance->SetOffFingerPointerCV(*target);
    }
}

void BuildNextFactory() {
    // Empty when there is no next site; the press then does nothing, not even a sound.
    const Ref<GoldFactoryControl> site = GoldMineControl::Instance->nextGoldFactory;
    if (!site) return;
    PlaySound("01_ClickNext");
    site->OnClickBuildBtn();
}

void OpenQuiz() {
    PlaySound("01_ClickNext");
    BenefitRewardControl::Instance->OpenPanel(true);
    BenefitRewardControl::Instance->DisplayTab(BenefitRewardControl::kQuizTab);
}

Node& MissionButton() { return BotMainMenuControl::Instance->missionBtn->node(); }

}  // namespace

void UIMainMenuControl::OnCreate() {
    mainMenuNotifControl.AddNote(kBeautyNote);
    mainMenuNotifControl.ShowOn(kBeautyNote, *beautyTitle, kTopRight);
    BeautyDataManager::Instance->turnDataControl.OnTurnChange.Add(
        this, [this](int turns) { mainMenuNotifControl.SetNoteValue(kBeautyNote, turns); });
    SignalDialog::UpdateSignalNote();

    GoldFactoryDataManager::OnAutoCollectChangeTime.Add(
        this, [this](int seconds) { autoCollectText->SetText(Master::ConvertSecond2(seconds)); });
    GoldFactoryDataManager::OnGoldMineCoeffChange.Add(this, [this] { ShowBuildFactory(); });
    OnlEventsManager::OnMinTimeEventRun.Add(this, [this](int seconds) {
        eventTimeBg->SetActive(true);
        eventTimeText->SetText(Master::ConvertSecond(seconds));
    });
    OnlEventsManager::OnHasNoEvent.Add(this, [this] { eventTimeBg->SetActive(false); });
    BuildingDataManager::OnTwBuild.Add(this, [this](BuildingType type) {
        if (type == BuildingType::Survivor) slotMachine->SetActive(true);
    });
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int chapter) { OnGetRewardDoneChapter(chapter); });
    // Applies what was already unlocked; the handlers above cover the changes from here on.
    ShowUnlocked();
}

void UIMainMenuControl::OnStart() {
    WireButtons();
    StartOnlineReward(MissionDataManager::Instance->mainData.currentMainMissionChapter);
    mainMenuNotifControl.SetNoteValue(kBeautyNote, BeautyDataManager::Instance->data.randomDate);
    Master::PlayAnimationFPS(*quickMissionAnimImage, quickMissionSprite, kQuickMissionFps, true, *this);
    NoticeEffectManager::Instance->SetSquareEffect(*autoCollectHalo);
}

void UIMainMenuControl::WireButtons() {
    giftStoreBtn->onClick.Add(this, [] { GiftStoreControl::Instance->OpenPanel(true); });
    eventsBtn->onClick.Add(this, [] { Dialog::Instance->OpenEventsDialog(); });
    researchTechBtn->onClick.Add(this, LuckyTreasureControl::OpenSpinTechControl);
    slotMachineBtn->onClick.Add(this, [] { SlotMachineControl::Instance->OpenPanel(true); });
    radarBtn->onClick.Add(this, [] { Dialog::Instance->OpenSignalDialog(); });
    beautyBtn->onClick.Add(this, LoadBeautyScene);
    heroRescueBtn->onClick.Add(this, [] { OpenWorldMapOn(WorldMapControl::FocusRescueRS); });
    huntZombieBtn->onClick.Add(this, [] { OpenWorldMapOn(WorldMapControl::FocusPvPRS); });
    tankBtn->onClick.Add(this, [] { BarrackUpgradeDisplay::OpenOn(false); });
    constructionsBtn->onClick.Add(this, [] { UpgradedConstructionManager::Instance->OpenPanel(true); });
    openMissionBtn->onClick.Add(this, MissionDialog::OpenOnMainTab);
    benefitsBtn->onClick.Add(this, [] { BenefitRewardControl::Instance->OpenPanel(true); });
    govQuesBtn->onClick.Add(this, OpenQuiz);
    autoCollectBtn->onClick.Add(this, [] { GoldMineUpgradeDisplay::Instance->OpenDialogAutoCollect(); });
    buildFactoryBtn->onClick.Add(this, BuildNextFactory);
}

// Unlocking

void UIMainMenuControl::ShowUnlocked() {
    heroRescueBtn->SetActive(IsDone(TutorialData::introHeroRescue));
    beautyBtn->SetActive(IsDone(TutorialData::introHeroRescue));
    giftStoreBtn->SetActive(IsDone(TutorialData::buildGiftStore));
    tank->SetActive(IsDone(TutorialData::changeHeroTeam));
    researchTech->SetActive(IsDone(TutorialData::buildTechBuilding));
    autoCollectFactory->SetActive(IsDone(TutorialData::buildTechBuilding));
    benefitsBtn->SetActive(IsDone(TutorialData::buildBenefitBuilding));
    govQuesBtn->SetActive(IsDone(TutorialData::introGovernmentQues));
    huntZombieBtn->SetActive(IsDone(TutorialData::introPvP));
    // The slot machine depends on a building rather than a tutorial step; the OnTwBuild handler
    // covers one that is built later.
    slotMachine->SetActive(BuildingDataManager::Instance->data.isBuilt[Index(BuildingType::Survivor)]);
    ShowChapterFeatures(MissionDataManager::Instance->mainData.currentMainMissionChapter);
    ShowBuildFactory();
}

// Sets each feature both ways, so it can be called with any chapter: at 5 the tech board and
// constructions show while events and radar are hidden.
void UIMainMenuControl::ShowChapterFeatures(int chapter) {
    inforTechBoard->SetActive(chapter >= kTechBoardChapter);
    constructions->SetActive(chapter >= kConstructionsChapter);
    eventsBtn->SetActive(chapter >= kEventsChapter);
    radarBtn->SetActive(chapter >= kEventsChapter);
}

// Does nothing below chapter 2. It is called at the start and again after each chapter reward, so
// the online reward can begin without reloading the city.
void UIMainMenuControl::StartOnlineReward(int chapter) const {
    if (chapter >= kOnlineRewardChapter) DailyRewardDataManager::Instance->InitOnlineReward(*onlReward);
}

// The story places the first factory, and after the last there is no site left to buy.
void UIMainMenuControl::ShowBuildFactory() {
    buildFactory->SetActive(GoldFactoryDataManager::Instance->NumberFactory() > 0 &&
                            !GoldFactoryDataManager::IsMaxFactory());
}

// Chapters count from 0, and order + 1 is the one that now begins: the reward of chapter 2 shows
// the tech board, whose first chapter is 3. The number is passed on rather than read from the
// mission data, so the result does not depend on whether that data has already advanced.
void UIMainMenuControl::OnGetRewardDoneChapter(int order) {
    if (order == 0) heroRescueBtn->SetActive(true);
    ShowChapterFeatures(order + 1);
    StartOnlineReward(order + 1);
}

// The factories' buttons and the finger hints

void UIMainMenuControl::SetBuildFactoryPrice(const Number& gold) const {
    buildFactoryPriceText->SetText(gold.DisplayNumber());
}

void UIMainMenuControl::SetBuildFactoryAffordable(bool isAffordable) const {
    NoticeEffectManager& notices = *NoticeEffectManager::Instance;
    Node& button = buildFactoryBtn->node();
    // Only dims the button; nothing here changes whether it can be pressed.
    buildFactoryFade->alpha = isAffordable ? 1 : kUnaffordableAlpha;
    if (isAffordable) {
        notices.SetSquareEffect(*buildFactoryHalo);
        notices.SetNoticeIcon(button);
    } else {
        notices.SetOffSquareEffect(*buildFactoryHalo);
        notices.SetOffNoticeIcon(button);
    }
}

// Switches the button between its two states and hands the finger over. While collecting runs, the
// button is disabled and the countdown takes the place of its label; when idle, the label returns
// and the auto-collect hint starts again.
void UIMainMenuControl::SetAutoCollect(bool isRunning) {
    autoCollectBtn->SetInteractable(!isRunning);
    autoCollectBtn->icon->sprite = autoCollectSprite[isRunning ? 0 : 1];
    autoCollectBtn->label->SetActive(!isRunning);
    autoCollectText->SetActive(isRunning);
    if (!isRunning) return InitFocusAutoCollect();
    // Shown straight away from the stored time; after that OnAutoCollectChangeTime updates it.
    autoCollectText->SetText(Master::ConvertSecond2(GoldFactoryDataManager::Instance->data.autoCollectTime));
    // Must come before the next call, because InitFocusQuickMission starts nothing while the
    // auto-collect task is running.
    StopFocusAutoCollect();
    InitFocusQuickMission(kMissionHintDelay);
}

void UIMainMenuControl::InitFocusAutoCollect() {
    // The step that ShowUnlocked requires for the auto-collect tile, so no finger points at a tile
    // that is still locked.
    if (!IsDone(TutorialData::buildTechBuilding)) return;
    // Both hints are stopped before the new one starts: this keeps to one finger, and a repeated
    // call restarts the cycle instead of adding a second task.
    StopFocusMainMission();
    StopFocusAutoCollect();
    autoCollectRepeatCallCorou = Start(PointAtIE(autoCollectFactory, kAutoCollectHintPeriod, true));
}

void UIMainMenuControl::StopFocusAutoCollect() {
    autoCollectRepeatCallCorou.Stop();
    NoticeEffectManager::Instance->SetOffFingerPointerCV(*autoCollectFactory);
}

void UIMainMenuControl::InitFocusQuickMission(int startDelayTime) {
    if (!IsDone(TutorialData::upgradeFactory)) return;
    StopFocusMainMission();
    // The old mission hint has been stopped by now, so when auto-collect has the finger this call
    // leaves the mission button without one.
    if (!autoCollectRepeatCallCorou.IsRunning()) mainMissionRepeatCallCorou = Start(FocusMainMissionIE(startDelayTime));
}

void UIMainMenuControl::StopFocusMainMission() {
    mainMissionRepeatCallCorou.Stop();
    NoticeEffectManager::Instance->SetOffFingerPointerCV(MissionButton());
}

// With a delay of 4 the finger shows from about second 4 to 7, then from 8 to 11, and so on,
// unless the player is being led.
Task UIMainMenuControl::FocusMainMissionIE(int startDelayTime) {
    co_await RealSeconds(ToFloat(startDelayTime));
    co_await PointAtIE(MissionButton(), kMissionHintPeriod, false);
}

}  // namespace wk
