#include <nlohmann/json.hpp>

#include "battle/army/battle_data_manager.hpp"
#include "engine/platform/files.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "worldmap/players/player_profile_manager.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"

namespace wk {
namespace {

using testing::ElementsAreArray;

constexpr std::array kAfterTheOpening{TutorialData::introHeroRescue, TutorialData::introBeauty,
                                      TutorialData::buildGiftStore,  TutorialData::changeHeroTeam,
                                      TutorialData::firstBattle,     TutorialData::firstSteal};

// A player past the opening, with the story done as far as `lastFlag` ("" for none of these steps).
class FirstStepsTest : public GameTest {
protected:
    FirstStepsTest() { options.hasStory = true; }

    void BootAt(std::string_view lastFlag, int chapter, const nlohmann::json& more = nlohmann::json::object()) {
        auto record = nlohmann::json::parse(ReadFile(WALLKEEP_TESTS_FOLDER "/records/after_opening.json").value());
        auto& flags = record["tutorialData"]["listDoneTut"];
        for (const char* flag : kAfterTheOpening) {
            if (lastFlag.empty()) break;
            flags.push_back(flag);
            if (flag == lastFlag) break;
        }
        record["mainMissionData"]["currentMainMissionChapter"] = chapter;
        record.merge_patch(more);
        Boot(record.dump());
        RunSeconds(1);
    }

    static bool IsDone(const char* flag) { return TutorialDataManager::Instance->CheckTut(flag); }
};

struct Resumed {
    const char* lastFlag;
    int chapter;
    const char* running;  // "" for none
};

void PrintTo(const Resumed& resumed, std::ostream* out) {
    *out << "after \"" << resumed.lastFlag << "\" in chapter " << resumed.chapter;
}

class FirstStepsResumeTest : public FirstStepsTest, public testing::WithParamInterface<Resumed> {};

// The rescue and the line-up come back too: without them the chapter and the world map would stay shut for good.
TEST_P(FirstStepsResumeTest, TheStepThatIsNextStartsAtTheEntryIntoTheCity) {
    BootAt(GetParam().lastFlag, GetParam().chapter);
    const std::string running = GetParam().running;
    EXPECT_EQ(TutorialManager::isRunningTut, !running.empty());
    if (!running.empty()) EXPECT_TRUE(TutorialManager::IsRunningTut(running));
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstStepsResumeTest,
                         testing::Values(Resumed{"", 0, ""}, Resumed{"", 1, TutorialData::introHeroRescue},
                                         Resumed{TutorialData::introHeroRescue, 1, TutorialData::introBeauty},
                                         Resumed{TutorialData::introBeauty, 1, TutorialData::buildGiftStore},
                                         Resumed{TutorialData::buildGiftStore, 1, TutorialData::changeHeroTeam},
                                         Resumed{TutorialData::changeHeroTeam, 1, TutorialData::firstBattle},
                                         Resumed{TutorialData::firstBattle, 1, TutorialData::firstSteal},
                                         Resumed{TutorialData::firstSteal, 1, ""}));

struct LineUp {
    bool hasTank;
    bool isLinedUp;
    std::vector<int> after;
};

void PrintTo(const LineUp& lineUp, std::ostream* out) {
    *out << (lineUp.hasTank ? lineUp.isLinedUp ? "a tank lined up" : "a tank" : "no tank");
}

class FirstStepsLineUpTest : public FirstStepsTest, public testing::WithParamInterface<LineUp> {};

// Followed by touch, the step ends with the first tank lined up, whether it was in already or there is none; and the
// first battle follows on the world map.
TEST_P(FirstStepsLineUpTest, TheStepEndsWithTheFirstTankLinedUp) {
    const nlohmann::json tank = nlohmann::json::parse(
        R"({"id": 0, "level": 0, "tier": 2, "isNew": false, "totalUpgradeMoney": [{"listData": [0]}, {"listData": [0]}, {"listData": [0]}]})");
    const LineUp& lineUp = GetParam();
    BootAt(
        TutorialData::buildGiftStore, 1,
        {{"buildingData", {{"isBuilt", {true, false, false, false, false, true, true}}}},
         {"battleData",
          {{"listHeavyTanksData", lineUp.hasTank ? nlohmann::json::array({tank}) : nlohmann::json::array()},
           {"listOrderHeavyTanksInBattle", lineUp.isLinedUp ? nlohmann::json::array({0}) : nlohmann::json::array()}}}});
    ASSERT_TRUE(Play("follow 20"));
    EXPECT_TRUE(IsDone(TutorialData::changeHeroTeam));
    EXPECT_THAT(LoadSceneManager::CurrentScene(), testing::AnyOf(SceneName::WorldMap, SceneName::BattleField));
    EXPECT_THAT(BattleDataManager::Instance->data.listOrderHeavyTanksInBattle, ElementsAreArray(lineUp.after));
}

INSTANTIATE_TEST_SUITE_P(Tanks, FirstStepsLineUpTest,
                         testing::Values(LineUp{false, false, {}}, LineUp{true, false, {0}}, LineUp{true, true, {0}}));

// The theft's last press is in the rival's city. A visit that lands anywhere else ends the step unrecorded, rather
// than pointing at nothing, and the next entry into the city starts it again.
TEST_F(FirstStepsTest, TheTheftEndsUnrecordedWhenTheRivalsCityNeverComes) {
    BootAt(TutorialData::firstBattle, 1);
    ASSERT_TRUE(
        Play("include shared/story/first_theft.pilot\ninclude shared/opening/press_target.pilot\nuntil visitBtn 10"));
    PlayerProfileDialog& profile = *Dialog::PlayerProfileDialogI;
    profile.visitBtn->onClick.Set(&profile, [] {
        Dialog::Instance->CloseAllCurrentDialogs();
        LoadSceneManager::LoadScene(SceneName::MainMenu, true);
    });
    ASSERT_TRUE(Play("include shared/opening/press_target.pilot\nuntil missionBtn 30\nwait 2"));
    EXPECT_FALSE(TutorialManager::isRunningTut);
    EXPECT_FALSE(IsDone(TutorialData::firstSteal));

    Relaunch(1);
    RunSeconds(1);
    EXPECT_TRUE(TutorialManager::IsRunningTut(TutorialData::firstSteal));
}

// A rival the host gave no profile for is a stand-in. The theft ends unrecorded in its city, and comes back.
TEST_F(FirstStepsTest, TheTheftEndsUnrecordedWhenTheRivalsProfileCannotBeRead) {
    BootAt(TutorialData::firstBattle, 1);
    Host().Fail(1, DirectTransport::Fault::ServerError, PlayerProfileManager::Instance->listRecentId[0] + "/userName");
    ASSERT_TRUE(
        Play("include shared/story/first_theft.pilot\ninclude shared/opening/press_target.pilot\n"
             "until visitBtn 30\ninclude shared/opening/press_target.pilot\nuntil OtherUserMap 20\nwait 2"));
    EXPECT_FALSE(TutorialManager::isRunningTut);
    EXPECT_FALSE(IsDone(TutorialData::firstSteal));

    Relaunch(1);
    RunSeconds(1);
    EXPECT_TRUE(TutorialManager::IsRunningTut(TutorialData::firstSteal));
}

struct Unready {
    const char* lastFlag;
    const char* toTarget;  // up to the step's target that waits for its pack
    const char* afterIt;   // the press on it, once the pack has come
    const char* seen;      // what that press opens
};

void PrintTo(const Unready& unready, std::ostream* out) { *out << "to " << unready.seen; }

class FirstStepsUnreadyTest : public FirstStepsTest, public testing::WithParamInterface<Unready> {
protected:
    static constexpr int kSlowPack = 60 * 60;
};

// On a slow device the date's pictures and the map's zombies come late. A press before them is turned away, rather
// than taken for done with nothing behind it.
TEST_P(FirstStepsUnreadyTest, APressBeforeThePackIsTurnedAway) {
    const Unready& unready = GetParam();
    options.framesToOpenPack = kSlowPack;
    BootAt(unready.lastFlag, 1);
    ASSERT_TRUE(Play(std::string(unready.toTarget) + "\nuntil tutorialBtn 20\ntap tutorialBtn\nwait 1"));
    EXPECT_TRUE(TutorialManager::isFocusingTut);
    EXPECT_FALSE(Sees(unready.seen));

    ASSERT_TRUE(Play("wait 60\n" + std::string(unready.afterIt) + "\nuntil " + unready.seen + " 20"));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FirstStepsUnreadyTest,
    testing::Values(Unready{TutorialData::introHeroRescue,
                            "include shared/opening/hear_line.pilot\ninclude shared/opening/hear_line.pilot\n"
                            "include shared/opening/hear_line.pilot\ninclude shared/opening/hear_line.pilot\n"
                            "include shared/opening/press_target.pilot\nuntil BeautyScene 20",
                            "include shared/opening/press_target.pilot", "DateBeautyPanel/touchPanel"},
                    Unready{TutorialData::changeHeroTeam,
                            "include shared/opening/hear_line.pilot\ninclude shared/opening/hear_line.pilot\n"
                            "include shared/opening/press_target.pilot\nuntil WorldMap 20\n"
                            "include shared/opening/press_target.pilot\ninclude shared/opening/press_target.pilot",
                            "include shared/opening/press_target.pilot", "attackBtn"}));

}  // namespace
}  // namespace wk
