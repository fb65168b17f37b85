/*
 * Opens a device on a temporary folder and checks what outlives it: the id, the folder lock and
 * the flushed preferences. Links go to a callback that records them instead of starting a browser.
 * Most tests act, call Relaunch to close and open the device again, then look at what was read
 * back.
 */
#include "engine/platform/device.hpp"

#include <gmock/gmock.h>

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceTest : public testing::Test {
protected:
    void Relaunch() {
        // The old device must go first. Assigning straight away would open the new one while the
        // old still holds the folder, and that open is refused as already running.
        device.reset();
        device = Device::Open({.dataFolder = data,
                               .browser =
                                   [this](const std::string& url) {
                                       opened.push_back(url);
                                       return true;
                                   }},
                              error);
    }

    TemporaryFolder folder;
    std::filesystem::path data = folder.Path() / "nested/data";
    std::string error;
    std::vector<std::string> opened;
    std::unique_ptr<Device> device;
};

TEST_F(DeviceTest, KeepsItsIdAndLocksItsFolder) {
    Relaunch();
    const std::string id = Device::Id();
    EXPECT_FALSE(Device::Open({.dataFolder = data}, error));
    EXPECT_THAT(error, HasSubstr("already running"));

    Relaunch();
    EXPECT_EQ(Device::Id(), id);
    // Relaunch reads `data` at each call, so this moves the next device to a fresh folder, which
    // gets its own id.
    data = folder.Path() / "other";
    Relaunch();
    EXPECT_NE(Device::Id(), id);
}

TEST_F(DeviceTest, OpensOnlyWebLinks) {
    Relaunch();
    // Refused are the empty text, other schemes, something shaped like a command line option, and
    // web links with a space or line break inside.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "https://a b", "https://a\nb"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    EXPECT_TRUE(Device::OpenUrl("https://example.org/?a=1&b=$(x)"));
    // One entry proves that no refused link reached the callback, and that shell characters arrive
    // unchanged.
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b=$(x)"));
}

TEST_F(DeviceTest, PreferencesKeepTheirTypesAndLastOnlyOnceFlushed) {
    Relaunch();
    Preferences::SetFloat("speed", 3);
    Preferences::SetFloat("sound vol", 0.9f);
    Preferences::SetInt("round", -1);
    Preferences::SetString("name", "12 \"Türkçe\"\n");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("unsaved", 1);

    Relaunch();
    EXPECT_EQ(Preferences::GetFloat("speed"), 3);
    // "speed" was stored as a float, so asking for an int finds nothing and gives the fallback 7.
    EXPECT_EQ(Preferences::GetInt("speed", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("sound vol"), 0.9f);
    EXPECT_EQ(Preferences::GetInt("round"), -1);
    EXPECT_EQ(Preferences::GetString("name"), "12 \"Türkçe\"\n");
    EXPECT_FALSE(Preferences::Has("unsaved"));

    // JSON cut off in the middle: the device must still open, with the preferences gone.
    ASSERT_TRUE(WriteFileAtomically(data / "preferences.json", "{\"ints\": {\"round"));
    Relaunch();
    EXPECT_FALSE(Preferences::Has("round"));
}

TEST_F(DeviceTest, AFailedFlushKeepsTheOldFileAndIsTriedAgain) {
    Relaunch();
    Preferences::SetInt("round", 1);
    ASSERT_TRUE(Preferences::Flush());
    const auto before = ReadFile(data / "preferences.json");

    // A directory in the place of the temporary file makes the flush fail.
    std::filesystem::create_directory(data / "preferences.json.new");
    Preferences::SetInt("round", 2);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(ReadFile(data / "preferences.json"), before);

    std::filesystem::remove(data / "preferences.json.new");
    // Nothing was set since the failure, so the value 2 must still count as unsaved for this flush
    // to write it.
    EXPECT_TRUE(Preferences::Flush());
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("round"), 2);
}

TEST(SystemLanguageTest, ReadsNamesAndLocales) {
    EXPECT_EQ(ParseSystemLanguage("Turkish"), SystemLanguage::Turkish);
    // The language part decides; country and encoding after it do not matter.
    EXPECT_EQ(ParseSystemLanguage("de_AT.UTF-8"), SystemLanguage::German);
    EXPECT_EQ(ParseSystemLanguage("fr"), SystemLanguage::Other);
}

}  // namespace
}  // namespace wk
