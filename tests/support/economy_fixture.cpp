/*
 * Sets up and drives the managers without a full game: records are loaded in the constructor, and
 * SignIn then announces first the tables and then the user data.
 */
#include "support/economy_fixture.hpp"

#include "city/buffs/buff_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "support/built_in_tables.hpp"

namespace wk {
namespace {

constexpr float kFrame = 0.125f;  // exact in a float, so that cycles end on a known frame

}  // namespace

EconomyTest::EconomyTest() {
    Stage::Scene().AddChild("BuffManager").Add<BuffManager>();
    tables = BuiltInTables();
    LocalDataManager::Instance->InitLocalData();
}

void EconomyTest::SignIn() {
    PullSourceManager::AfterPullCommonDataDone();
    PullSourceManager::AfterUserDataReady();
}

void EconomyTest::Restart() {
    // Saving must precede the reset, or the load would miss what changed since the last save.
    LocalDataManager::Instance->SaveLocalData();
    GameController::OnResetLocalGame();
    LocalDataManager::Instance->InitLocalData();
    SignIn();
}

void EconomyTest::RunSeconds(float seconds) {
    // A part of a frame counts as a whole one: 0.3 seconds take 3 frames, 1 second takes 8.
    for (float done = 0; done < seconds; done += kFrame) engine.Frame(kFrame);
}

void EconomyTest::ComeBackAfter(int seconds) {
    WorldClockManager::offlineSecond = seconds;
    GameController::OnBackToTheGame();
}

}  // namespace wk
