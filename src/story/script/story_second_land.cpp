// The steps of StoryControl that open the second land and what it brings: the benefit building, the government quiz
// and, past the wall, the hunt contest.
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/surroundings/fog_manager.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/government/government_control.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "story/script/story_control.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {
namespace {

using story::CameraTo, story::FlyToIE, story::PressBuy, story::Say, story::TapSite;
using tut::Assistant, tut::kBeast, tut::kCommander;
using enum tut::Side;

constexpr float kCameraAfterLock = 0.5f;
constexpr int kLandSettles = 8;  // seconds from the press on the lock, the camera's flight included
constexpr int kQuizDiamonds = 10;

BuildingManager& Building(BuildingType type) { return *ConstructionManager::GetBuilding(type); }

}  // namespace

void StoryControl::IntroBuildBenefit() {
    BuildingManager* benefit = &Building(BuildingType::Benefit);
    benefit->SetupForBuild();
    const Ref<Button> lock = FogManager::Instance->lockFog2Btn;
    const auto showLock = [lock] {
        lock->SetInteractable(true);
        CameraTo(lock->node().WorldPosition());
    };
    Play({TutorialData::buildBenefitBuilding,
          {{Say(kBeast, Left, {"d18_0"})},
           {Say(kCommander, Right, {"d18_1", "d18_2"})},
           {Say(kBeast, Left, {"d18_3"}), showLock},
           {tut::FocusBtnAction{lock}, Then(&StoryControl::SettleSecondLandIE)},
           {tut::Wait{kLandSettles}, [benefit] { benefit->ShowGround(); }},
           {TapSite(*benefit->ground)},
           {PressBuy()}}},
         Then(&StoryControl::OpenBenefitFeatures));
    FullSizePanelManager::Instance->ClosePanel();
}

// During the wait that follows the press on the lock.
Task StoryControl::SettleSecondLandIE() {
    co_await RealSeconds(kCameraAfterLock);
    co_await FlyToIE(Building(BuildingType::Benefit).node().WorldPosition());
    WallEnvManager& land = *WallEnvManager::Instance;
    land.SetBuildingEnv(true);
    ConstructionManager::Instance->InitResourceHouse2(true, [] {
        WallEnvManager::Instance->soldierEnvir2->Setup();
        WallEnvManager::Instance->citizen2->Setup();
    });
}

void StoryControl::OpenBenefitFeatures() {
    TutorialDataManager::Instance->AddDoneTut(TutorialData::buildBenefitBuilding);
    UIMainMenuControl::Instance->benefitsBtn->SetActive(true);
    for (const BuildingType type : {BuildingType::Survivor, BuildingType::Honorable}) {
        Building(type).SetupForBuild();
        Building(type).ShowGround();
    }
}

// The diamonds pay for the suggestion that the step has the player buy. They come before the flag, so a player who
// leaves in between is given them again.
void StoryControl::IntroGovernmentQues() {
    const auto openQuiz = [] {
        UIMainMenuControl::Instance->govQuesBtn->SetActive(true);
        UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::diamond, Number(kQuizDiamonds)});
        LocalDataManager::SaveSoon();
        BenefitRewardControl::Instance->SetupLock(BenefitRewardControl::kQuizTab, true);
        GovernmentDataManager::Instance->RunGovernmentQues();
        GovernmentControl::Instance->Setup();
    };
    Play({TutorialData::introGovernmentQues,
          {{Say(Assistant(), Left, {"d19_0", "d19_1"})},
           {Say(kCommander, Right, {"d19_2"}), openQuiz},
           {tut::FocusBtnAction{UIMainMenuControl::Instance->govQuesBtn, Right}},
           {tut::FocusBtnAction{GovernmentControl::Instance->buySuggestBtn.Get(), Right}},
           {tut::FocusBtnAction{Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain].Get()}}}},
         [] { TutorialDataManager::Instance->AddDoneTut(TutorialData::introGovernmentQues); });
    FullSizePanelManager::Instance->ClosePanel();
}

// The flag follows the start of the load, so that the city shows the hunt button on the return.
void StoryControl::IntroPvP() {
    const auto toTheHunt = [] { LoadSceneManager::LoadScene(SceneName::ZombieHunt, true); };
    Play({TutorialData::introPvP,
          {{Say(Assistant(), Left, {"d20_0"})},
           {Say(kBeast, Right, {"d20_1"})},
           {Say(kCommander, Left, {"d20_2", "d20_3"})},
           {Say(kBeast, Right, {"d20_4"})},
           {Say(kCommander, Left, {"d20_5"})},
           {Say(kBeast, Right, {"d20_6"}), toTheHunt}}},
         [] { TutorialDataManager::Instance->AddDoneTut(TutorialData::introPvP); });
}

}  // namespace wk
