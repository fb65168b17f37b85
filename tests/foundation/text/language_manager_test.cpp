/*
 * Checks how words are found in the language files, filled with inserts and shown by text
 * controls. Loading a language also stores it in the preferences, and controls that are showing
 * write their text anew in it. Expected texts come from the real language files, so a change of
 * wording there can fail a test here. Missing words and inserts are reported as content faults,
 * which the last test collects.
 */
#include "foundation/text/language_manager.hpp"

#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Inserts = std::vector<std::string>;

class Language : public GameTest {
protected:
    Language() { Launch(); }

    ChangeTextLanguageControl& NewControl(TextData preset = {}) {
        return Stage::Kept().AddChild("words").Add<ChangeTextLanguageControl>(std::move(preset));
    }
};

TEST_F(Language, EveryLanguageFillsEveryWordAndLeavesItsInsertsAlone) {
    // The list holds positions in listLanguage, not names.
    for (const int position : LanguageManager::listAvailableLanguage) {
        const std::string_view name = LanguageManager::listLanguage[position];
        LanguageManager::Instance->LoadLanguage(name);
        // A language without a file falls back to English, so this proves that the one asked for
        // was really loaded.
        ASSERT_EQ(PlayerPrefsManager::Language(), name);
        for (const CategoryData& category : LanguageManager::LoadLanguageLocal(name).listCategory) {
            for (const Word& word : category.listWord) {
                // Numbered inserts that look like their own placeholders give the word back.
                Inserts inserts(std::ranges::count(word.content, '_'));
                // There is an insert for each underscore, which is enough as long as a word
                // numbers its placeholders from 0 without gaps.
                for (int i = 0; std::string & insert : inserts) insert = fmt::format("_{}", i++);
                ASSERT_EQ(LanguageManager::GetWord(category.categoryName, word.key, inserts), word.content) << name;
            }
        }
        // The welcome back picks any of them.
        for (int quote = 0; quote < 53; ++quote)
            ASSERT_TRUE(LanguageManager::GetWord("qoute", fmt::format("qoute {}", quote))) << name << quote;
    }
}

// An insert may be used twice or out of order, and its own text isn't searched again: "a_b" stays
// as it is. An underscore without a digit stays written, as does _7 when there are just two
// inserts.
TEST(Placeholders, DigitsPickTheInsertsAndABadOneStaysWritten) {
    const std::tuple<const char*, Inserts, const char*> cases[] = {
        {"Level _0", {"5"}, "Level 5"}, {"_1 of _0", {"a", "b"}, "b of a"},    {"Hi _0", {"a_b"}, "Hi a_b"},
        {"_0_0", {"x"}, "xx"},          {"_x and _0", {"y", "z"}, "_x and y"}, {"_7 and _0", {"y", "z"}, "_7 and y"},
        {"ends _", {"y"}, "ends _"},
    };
    for (const auto& [word, inserts, filled] : cases)
        EXPECT_EQ(LanguageManager::FillPlaceholders(word, inserts), filled) << word;
}

TEST_F(Language, FilesAndTranslationCodesFollowTheLanguage) {
    // The number in the path always has two digits, as 09 and 10 show.
    EXPECT_EQ(LanguageManager::LanguagePath("Japanese"), "Data/Language/09.Japanese");
    EXPECT_EQ(LanguageManager::LanguagePath("Korean"), "Data/Language/10.Korean");
    const std::pair<const char*, const char*> codes[] = {
        {"Simplified Chinese", "zh-CN"}, {"Chinese", "zh-TW"}, {"India", "hi"}, {"Vietnamese", "vi"}, {"Klingon", ""}};
    for (const auto& [name, code] : codes) {
        // Setting the preference is enough to change the code; no language file is loaded here. An
        // unknown name gives an empty code.
        PlayerPrefsManager::SetLanguage(name);
        EXPECT_EQ(LanguageManager::GetTranslateLanguage(), code) << name;
    }
}

TEST_F(Language, ASavedLanguageWithoutAFileGivesEnglish) {
    for (const char* name : {"French", "../../packs", ""}) {
        // With German loaded first, the English word below must come from the fallback and can't
        // be left over from before.
        LanguageManager::Instance->LoadLanguage("German");
        EXPECT_EQ(LanguageManager::GetTranslateLanguage(), "de");
        LanguageManager::Instance->LoadLanguage(name);
        EXPECT_EQ(LanguageManager::GetWord("setting", "news"), "News") << name;
        // The preference is corrected too, so it doesn't keep the name that failed.
        EXPECT_EQ(PlayerPrefsManager::Language(), "English");
    }
}

// AddText writes its part at once and remembers it for the next language. The same part added
// twice shows twice at first, but is remembered once: "On On" comes back in German as a single
// "An". The colour is given without its #, which the control adds.
TEST_F(Language, AControlShowsItsWordAndItsPartsAnewInTheNextLanguage) {
    auto& control = NewControl({"setting", "news"});
    RunFrames(1);
    control.AddText({.category = "setting", .key = "language", .linking = ": ", .color = "FF0000"});
    control.AddText({.category = "kit", .key = "on", .linking = " "});
    control.AddText({.category = "kit", .key = "on", .linking = " "});
    EXPECT_EQ(control.text->GetText(), "News: <color=#FF0000>Language</color> On On");

    LanguageManager::Instance->LoadLanguage("German");
    EXPECT_EQ(control.text->GetText(), "Neuigkeiten: <color=#FF0000>Sprache</color> An");

    control.SetText("kit", "off");
    LanguageManager::Instance->LoadLanguage("English");
    EXPECT_EQ(control.text->GetText(), "Off") << "a new text has none of the old one's parts";
}

// A hidden countdown is only remembered; it must still show the last seconds, in the language of the moment it shows.
TEST_F(Language, AHiddenCountdownShowsItsLatestTimeAsItComesBack) {
    auto& control = NewControl();
    RunFrames(1);
    control.SetCountdown("general", "reset time", 65);
    EXPECT_EQ(control.text->GetText(), "Resets in 01:05");

    control.node().SetActive(false);
    // Of the two times set while hidden, only the last matters: 64 is never shown, and 7 appears
    // when the control comes back.
    control.SetCountdown("general", "reset time", 64);
    control.SetCountdown("general", "reset time", 7);
    LanguageManager::Instance->LoadLanguage("German");
    EXPECT_EQ(control.text->GetText(), "Resets in 01:05") << "nothing is written while hidden";
    control.node().SetActive(true);
    EXPECT_EQ(control.text->GetText(), "Neu in 07");
    // Once visible again, the control writes each new time at once.
    control.SetCountdown("general", "reset time", 6);
    EXPECT_EQ(control.text->GetText(), "Neu in 06");

    control.node().SetActive(false);
    control.SetCountdown("general", "reset time", 5);
    // Whichever was set last wins, so the remembered 5 seconds must not overwrite this word when
    // the control is shown.
    control.SetText("kit", "off");
    control.node().SetActive(true);
    EXPECT_EQ(control.text->GetText(), "Aus") << "a word set since outlives the countdown";
    LanguageManager::Instance->LoadLanguage("English");
}

TEST_F(Language, AMissingWordOrInsertShowsPlainlyAndIsReported) {
    auto& control = NewControl();
    const std::string raw = LanguageManager::GetWord("notification", "noti 3").value();
    control.SetText("notification", "noti 3", {"a_0"});
    // The insert itself contains "_0". Filled only once, the word keeps that piece as written.
    EXPECT_EQ(control.text->GetText(), std::string(raw).replace(raw.find("_0"), 2, "a_0"));

    control.SetInserts({});
    EXPECT_EQ(control.text->GetText(), raw);
    // An insert without a placeholder for it gives no word at all, where a missing insert above
    // left the raw word showing.
    EXPECT_EQ(LanguageManager::GetWord("kit", "on", Inserts{"5"}), std::nullopt);
    control.SetText("kit", "sideways");
    EXPECT_EQ(control.text->GetText(), "can not find this text");
    // Three requests went wrong: the missing insert, the insert too many and the unknown key.
    EXPECT_THAT(session->TakeContentFaults(), testing::SizeIs(3));
}

}  // namespace
}  // namespace wk
