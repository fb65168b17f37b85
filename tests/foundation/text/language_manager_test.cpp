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
    for (const int position : LanguageManager::listAvailableLanguage) {
        const std::string_view name = LanguageManager::listLanguage[position];
        LanguageManager::Instance->LoadLanguage(name);
        ASSERT_EQ(PlayerPrefsManager::Language(), name);
        for (const CategoryData& category : LanguageManager::LoadLanguageLocal(name).listCategory) {
            for (const Word& word : category.listWord) {
                // Numbered inserts that look like their own placeholders give the word back.
                Inserts inserts(std::ranges::count(word.content, '_'));
                for (int i = 0; std::string & insert : inserts) insert = fmt::format("_{}", i++);
                ASSERT_EQ(LanguageManager::GetWord(category.categoryName, word.key, inserts), word.content) << name;
            }
        }
    }
}

TEST_F(Language, ASavedLanguageWithoutAFileGivesEnglish) {
    for (const char* name : {"French", "../../packs", ""}) {
        LanguageManager::Instance->LoadLanguage("German");
        EXPECT_EQ(LanguageManager::GetTranslateLanguage(), "de");
        LanguageManager::Instance->LoadLanguage(name);
        EXPECT_EQ(LanguageManager::GetWord("setting", "news"), "News") << name;
        EXPECT_EQ(PlayerPrefsManager::Language(), "English");
    }
}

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

TEST_F(Language, AMissingWordOrInsertShowsPlainlyAndIsReported) {
    auto& control = NewControl();
    const std::string raw = LanguageManager::GetWord("notification", "noti 3").value();
    control.SetText("notification", "noti 3", {"a_0"});
    EXPECT_EQ(control.text->GetText(), std::string(raw).replace(raw.find("_0"), 2, "a_0"));

    control.SetInserts({});
    EXPECT_EQ(control.text->GetText(), raw);
    EXPECT_EQ(LanguageManager::GetWord("kit", "on", Inserts{"5"}), std::nullopt);
    control.SetText("kit", "sideways");
    EXPECT_EQ(control.text->GetText(), "can not find this text");
    EXPECT_THAT(session->TakeContentFaults(), testing::SizeIs(3));
}

}  // namespace
}  // namespace wk
