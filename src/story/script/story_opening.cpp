// The steps of StoryControl from the first flight to the second factory.
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/camera/camera_main_menu.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/surroundings/fog_manager.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/data/beauty_card.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/quick_main_mission_control.hpp"
#include "story/guide/guide_manager.hpp"
#include "story/script/story_control.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk {
namespace {

using story::CameraTo, story::FlyToIE, story::PressBuy, story::Say, story::TapSite;
using tut::Assistant, tut::kCommander, tut::kJacob;
using enum tut::Side;

constexpr Vec2 kFlightStart{0, -28};
constexpr float kFlightSpeed = 5;
constexpr float kBeat = 0.5f;
constexpr float kLongBeat = 1;
// Counted from the end of the main building's step, without holding up the story: the fog opens at
// 4 seconds, inside the 6 second wait with which ClearZombieAndBuildBarrack begins.
constexpr float kFogLiftsAfter = 4;

// Indices into goldMineUpgrade, not positions in the lesson: GetNextIntroUpgradeFactory goes
// through the gold row first, although its index is the higher.
constexpr int kGoldRow = 2;
constexpr int kTimeRow = 0;
constexpr int kUpgradesPerRow = 5;
// The whole length of the upgrade step, counting what is appended while it runs: 1 wait, then 3
// steps to open the factory and talk, 2 rows of 5 presses, and 1 for the back button, so 1 + 3 +
// 10 + 1 = 15. Change it together with kUpgradesPerRow or the list in GetNextIntroUpgradeFactory.
constexpr int kUpgradeSteps = 15;

// Looks the factory up at each call and needs nextGoldFactory to be set. As a step's action,
// CameraToNextFactory reads it when the step runs, while a TapSite argument reads it as the list
// is built.
GoldFactoryControl& NextFactory() { return *GoldMineControl::Instance->nextGoldFactory; }
void CameraToNextFactory() { CameraTo(NextFactory().node().WorldPosition()); }

}  // namespace

// Starts the chain of the opening: each method hands over to the next, either by a direct call or
// as the end callback of Play.
Task StoryControl::IntroAndBuildMainBuilding() {
    CameraMainMenu::SetBoundaryCamSize(CameraMainMenu::normalSize);
    storyObjs->heli->SetupHelicopter();
    CameraController::SetCamPosition(kFlightStart, true);
    CameraController::SetCameraSize(ToFloat(CameraController::Instance->camZoomMax));
    co_await RealSeconds(kBeat);
    PlaySound("08_Airplane");
    co_await FlyToIE(storyObjs->zombieGroup1->node().WorldPosition(), kFlightSpeed);
    // Stopped by name, so the string must match the one given to PlaySound. The flight is awaited
    // first, which keeps the engine audible until the camera arrives.
    MusicBase::StopSound("08_Airplane");
    co_await RealSeconds(kBeat);
    OpeningDiscussion();
}

void StoryControl::OpeningDiscussion() {
    Play({TutorialData::buildMainBuilding,
          {{Say(kJacob, Left, {"d0_0"})}, {Say(kCommander, Right, {"d0_1"})}, {Say(kJacob, Left, {"d0_2"})}}},
         Then(&StoryControl::ShowStrandedIE));
}

Task StoryControl::ShowStrandedIE() {
    co_await RealSeconds(kBeat);
    storyObjs->rescueBeauty->SetActive(true);
    // Started, not awaited: the zombies keep walking while the beat passes and the commander
    // speaks.
    Start(storyObjs->zombieGroup1->SetupWalkGroup());
    co_await RealSeconds(kLongBeat);
    Play({TutorialData::buildMainBuilding, {{Say(kCommander, Left, {"d1_0"})}}}, Then(&StoryControl::RescueIE));
}

Task StoryControl::RescueIE() {
    co_await storyObjs->heli->SetupGun();
    co_await ShootIE(storyObjs->zombieGroup1);
    co_await RealSeconds(kBeat);
    SetupChoiceBeauty();
}

// The group is taken by value, so the coroutine keeps its own Ref while it is suspended in the two
// volleys. The group falls only after the second.
Task StoryControl::ShootIE(Ref<ZombieEnvStoryGroup> group) {
    co_await storyObjs->heli->Fire();
    co_await storyObjs->heli->Fire();
    group->GroupDead();
}

void StoryControl::SetupChoiceBeauty() {
    storyObjs->rescueBeauty->SetActive(false);
    CameraMainMenu::SetBoundaryCamSize(CameraMainMenu::startSize);
    // Nobody waits for the helicopter to leave, so the choice of assistant opens at once.
    // ClearZombiesIE does await the same call.
    Start(storyObjs->heli->SetOffHelicopter());
    // A player who left after choosing keeps her, and does not get a companion for every relaunch.
    if (BeautyDataManager::Instance->data.listBeauties.empty())
        ShowToChoiceAssistant();
    else
        SetupBuildMainBuilding();
}

// Shows the candidate at currentBeautyChoice and calls itself again on each re-roll. The index is
// a member, so the confirm handler stores whichever candidate is current at the press. listBeauty
// must not be empty, since it is indexed here and its size is the divisor below.
void StoryControl::ShowToChoiceAssistant() {
    GetCardPanel& panel = *GetCardPanel::Instance;
    panel.ShowCard(std::make_shared<BeautyCard>(ToFloat(listBeauty[currentBeautyChoice])));
    panel.SetupRollCard({"beauty", "choose assistant"});
    panel.reRollBtn->onClick.Add(this, [this] {
        // Wraps round after the last candidate: with three of them, index 2 gives (2 + 1) % 3 = 0.
        currentBeautyChoice = (currentBeautyChoice + 1) % std::ssize(listBeauty);
        GetCardPanel::Instance->GetAndShowNext(false);
        ShowToChoiceAssistant();
    });
    panel.okRollBtn->onClick.Add(this, [this] {
        GuideManager::Instance->EndGuide();
        // Stored before SetupBuildMainBuilding, which calls Assistant() while it builds its list.
        UserAssetManager::Instance->data.assistantBeautyId = listBeauty[currentBeautyChoice];
        GetCardPanel::Instance->GetAndShowNext(true);
        SetupBuildMainBuilding();
    });
    GuideManager::Instance->StartGuide({panel.reRollBtn->node()});
}

void StoryControl::SetupBuildMainBuilding() {
    BuildingManager* building = ConstructionManager::GetBuilding(BuildingType::MainBuilding);
    building->SetupForBuild();
    const auto liftFog = [this] {
        Start(Master::WaitAndDoIE(kFogLiftsAfter, [] { FogManager::Instance->OpenFog(0); }));
        ClearZombieAndBuildBarrack();
    };
    // The ground is dereferenced while this list is built, but shown only once the commander has
    // spoken. The lambda holds the building's pointer by value because it can outlive this call.
    Play({TutorialData::buildMainBuilding,
          {{Say(Assistant(), Left, {"d2_0", "d2_1"})},
           {Say(kCommander, Right, {"d2_2"}), [building] { building->ShowGround(); }},
           {TapSite(*building->ground)},
           {PressBuy()}}},
         liftFog);
}

void StoryControl::ClearZombieAndBuildBarrack() {
    CameraMainMenu::SetBoundaryCamSize(CameraMainMenu::land1Size);
    Start(storyObjs->zombieGroup2->SetupWalkGroup());
    Start(storyObjs->zombieGroup3->SetupWalkGroup());
    Play({TutorialData::buildBarrack, {{tut::Wait{6}}, {Say(kCommander, Left, {"d3_0"})}}},
         Then(&StoryControl::ClearZombiesIE));
}

// Brings the helicopter back after SetupChoiceBeauty sent it away, and clears the groups one after
// the other. Its departure is awaited, so the barrack's step begins with the helicopter gone.
Task StoryControl::ClearZombiesIE() {
    storyObjs->heli->SetupHelicopter();
    co_await storyObjs->heli->SetupGun();
    for (const Ref<ZombieEnvStoryGroup>& group : {storyObjs->zombieGroup2, storyObjs->zombieGroup3}) {
        co_await FlyToIE(group->node().WorldPosition(), story::kCameraSpeed);
        co_await ShootIE(group);
        co_await RealSeconds(kLongBeat);
    }
    co_await storyObjs->heli->SetOffHelicopter();
    BuildBarrierAndBarrack();
}

void StoryControl::BuildBarrierAndBarrack() {
    Start(Master::WaitAndDoIE(kBeat, [] { WallEnvManager::Instance->SetWall1(true); }));
    BuildingManager* barrack = ConstructionManager::GetBuilding(BuildingType::Barrack);
    barrack->SetupForBuild();
    Dialog::Instance->CloseAllCurrentDialogs();
    const auto showSite = [barrack] {
        barrack->ShowGround();
        CameraTo(barrack->node().WorldPosition());
    };
    // Runs when the barrack's step has ended: the city gets its top bar and its people before the
    // story moves on to gold.
    const auto moveIn = [this] {
        InformationControl::Instance->SetupUI(true);
        WallEnvManager::Instance->soldierEnvir1->Setup();
        WallEnvManager::Instance->citizen1->node().Get<AIMovementCitizen::PointManager>()->Setup();
        IntroBuildFirstGoldFactory();
    };
    Play({TutorialData::buildBarrack,
          {{tut::Wait{3}}, {Say(kCommander, Left, {"d4_0"}), showSite}, {TapSite(*barrack->ground)}, {PressBuy()}}},
         moveIn);
}

void StoryControl::IntroBuildFirstGoldFactory() {
    // Must come before Play, whose list dereferences the next factory straight away.
    GoldMineControl::Instance->SetNextGoldFactory();
    const auto showBar = [this] {
        BotMainMenuControl::Instance->SetupBotBar(true);
        IntroUpgradeFactoryGold();
    };
    Play({TutorialData::buildFirstFactory,
          {{tut::Wait{3}},
           {Say(Assistant(), Left, {"d5_0"})},
           {Say(kCommander, Right, {"d5_1"}), CameraToNextFactory},
           {TapSite(*NextFactory().worldSpace)},
           {PressBuy()}}},
         showBar);
}

// Only the wait is listed here, because the steps after it need the finished factory.
// GetNextIntroUpgradeFactory adds them when the wait ends, and kUpgradeSteps already counts them.
void StoryControl::IntroUpgradeFactoryGold() {
    Play({TutorialData::upgradeFactory,
          {{tut::Wait{3}, Then(&StoryControl::GetNextIntroUpgradeFactory)}},
          kUpgradeSteps},
         Then(&StoryControl::FinishUpgradeFactory));
}

Task StoryControl::GetNextIntroUpgradeFactory() {
    // On a slow device the hammering outlasts the wait.
    co_await Until([] { return static_cast<bool>(GoldMineControl::Instance->lastGoldFactory); });
    const GoldFactoryControl& factory = *GoldMineControl::Instance->lastGoldFactory;
    CameraTo(factory.node().WorldPosition());

    std::vector<TutorialElement> elements{{tut::FocusClick2dAction{factory.buildingBtn}},
                                          {Say(kCommander, Left, {"d6_0", "d6_1"})},
                                          {Say(Assistant(), Right, {"d6_2"})}};
    for (const int row : {kGoldRow, kTimeRow}) {
        Button& upgradeBtn = *GoldMineUpgradeDisplay::Instance->goldMineUpgrade[row]->upgradeBtn;
        // Five copies of one step on the same button, so the player presses it five times before
        // the lesson goes on to the next row.
        elements.insert(elements.end(), kUpgradesPerRow, {tut::FocusBtnAction{upgradeBtn}});
    }
    elements.push_back({tut::FocusBtnAction{InformationControl::Instance->backBtn, Right}});
    TutorialManager::Instance->PlayContinueTut(std::move(elements));
}

void StoryControl::FinishUpgradeFactory() {
    // What was done from the helicopter counts too.
    MissionDataManager::KillZombie(0);
    MissionDataManager::Rescue();
    MissionDataManager::KillZombie(1);
    TutorialDataManager::Instance->AddDoneTut(TutorialData::upgradeFactory);
    QuickMainMissionControl::Instance->OpenQuickMission();
    BotMainMenuControl::Instance->SetMission(true);
    IntroBuildSecondGoldFactory();
}

// Does not call SetNextGoldFactory itself: nextGoldFactory must already be the second factory on
// entry. The closing wait leaves 3 seconds between the purchase and the pointer to the missions.
void StoryControl::IntroBuildSecondGoldFactory() {
    Play({TutorialData::buildSecondFactory,
          {{tut::Wait{1}, CameraToNextFactory}, {TapSite(*NextFactory().worldSpace)}, {PressBuy()}, {tut::Wait{3}}}},
         Then(&StoryControl::IntroQuickMainMission));
}

// Passes no end callback, so the chain of the opening stops here.
void StoryControl::IntroQuickMainMission() {
    Play({"Intro quick main mission", {{tut::FocusBtnAction{BotMainMenuControl::Instance->missionBtn}}}});
}

}  // namespace wk
