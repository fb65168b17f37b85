/*
 * Boots a new game once for each device language and checks the language and chat region it begins
 * with. The two are chosen separately: a French device gets English words but still the EU region.
 * Both are read back from the managers that keep them, along with the flag that CultureSetting
 * leaves in the tutorial data.
 */
#include "foundation/text/culture_setting.hpp"

#include "chat/rooms/chat_data_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

struct Culture {
    const char* device;
    const char* language;
    ChatRegion region;
};

class CultureSettingTest : public GameTest, public testing::WithParamInterface<Culture> {};

TEST_P(CultureSettingTest, ANewPlayerGetsTheLanguageAndRegionOfTheDevice) {
    // Has to be set before Boot, because the choice is made during start-up.
    options.language = GetParam().device;
    Boot();
    EXPECT_EQ(PlayerPrefsManager::Language(), GetParam().language);
    EXPECT_EQ(ChatDataManager::Instance->data.chatRegion, GetParam().region);
    EXPECT_TRUE(TutorialDataManager::Instance->CheckTut(CultureSetting::kChosenFlag));
}

// The device name becomes the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, CultureSettingTest,
                         testing::Values(Culture{"English", "English", ChatRegion::US},
                                         Culture{"German", "German", ChatRegion::EU},
                                         Culture{"Russian", "Russian", ChatRegion::EU},
                                         Culture{"Turkish", "Turkish", ChatRegion::EU},
                                         Culture{"Vietnamese", "Vietnamese", ChatRegion::ASIA},
                                         Culture{"French", "English", ChatRegion::EU}),
                         [](const auto& culture) { return std::string(culture.param.device); });

}  // namespace
}  // namespace wk
