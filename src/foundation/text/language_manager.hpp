// Keeps one language loaded and looks its words up.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "foundation/text/language_data.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

class ChangeTextLanguageControl;

class LanguageManager : public Singleton<LanguageManager> {
public:
    static constexpr std::string_view Path = "Data/Language/";
    // A language's position here is the number of its file.
    static constexpr auto listLanguage = std::to_array<std::string_view>(
        {"English", "French", "German", "Russian", "Spanish", "Portuguese", "Italian", "Chinese", "Simplified Chinese",
         "Japanese", "Korean", "Turkish", "Vietnamese", "Thai", "Indonesian", "India"});
    // In their own tongue, and romanised where the font lacks the script.
    static constexpr auto listRealName =
        std::to_array<std::string_view>({"English", "Français", "Deutsch", "Русский", "Español", "Português",
                                         "Italiano", "Zhōngwén (fántǐ)", "Zhōngwén (jiǎntǐ)", "Nihongo", "Hangugeo",
                                         "Türkçe", "Tiếng Việt", "Phasa Thai", "Bahasa Indonesia", "Hindī"});
    static constexpr std::array listAvailableLanguage{0, 2, 3, 11, 12};

    static inline Event<> OnChangeLanguage;
    static inline bool isLanguageReady = false;

    // A name without a language file loads English.
    void LoadLanguage(std::string_view languageName);
    static LanguageData LoadLanguageLocal(std::string_view languageName);
    static std::string LanguagePath(std::string_view languageName);
    // The machine-translation code of the saved language.
    static std::string_view GetTranslateLanguage();

    // Nothing when the word is missing or, given inserts, has another number of placeholders.
    static std::optional<std::string> GetWord(std::string_view category, std::string_view key);
    static std::optional<std::string> GetWord(std::string_view category, std::string_view key,
                                              std::span<const std::string> listInsert);
    static std::optional<std::string> GetWord(const TextData& textData);
    // Puts insert d in place of each "_d". Inserts are not searched again, since a player's name may hold "_"; a
    // placeholder without a digit, or without its insert, stays as it is written.
    static std::string FillPlaceholders(std::string_view word, std::span<const std::string> inserts);
    static void FillPlaceholders(std::string_view word, std::span<const std::string> inserts, std::string& filled);

    static void SetTipText(ChangeTextLanguageControl& control);
    static void SetQouteText(ChangeTextLanguageControl& control);

private:
    void OnStart() override;

    LanguageData currentLanguage;
};

}  // namespace wk
