/*
 * Loads one language's words from a JSON file and finds them by category and key. LoadLanguage
 * settles on an available language, replaces the loaded words, saves the name and raises
 * OnChangeLanguage. A lookup that fails gives nothing, which leaves the fallback text to the
 * caller.
 */
#include "foundation/text/language_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fault.hpp"
#include "engine/core/random.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/util/json_tool.hpp"

namespace wk {
namespace {

constexpr int kQuoteCount = 53;
// Read by a language's position in listLanguage, so both lists must keep the same order. The
// assert below checks only their lengths.
constexpr auto kTranslateCodes = std::to_array<std::string_view>(
    {"en", "fr", "de", "ru", "es", "pt", "it", "zh-TW", "zh-CN", "ja", "ko", "tr", "vi", "th", "id", "hi"});
static_assert(kTranslateCodes.size() == LanguageManager::listLanguage.size());

// One past the last position for a name that is not listed.
int PositionOf(std::string_view languageName) {
    const auto& names = LanguageManager::listLanguage;
    return static_cast<int>(std::ranges::find(names, languageName) - names.begin());
}

}  // namespace

std::string LanguageManager::FillPlaceholders(std::string_view word, std::span<const std::string> inserts) {
    std::string filled;
    FillPlaceholders(word, inserts, filled);
    return filled;
}

void LanguageManager::FillPlaceholders(std::string_view word, std::span<const std::string> inserts,
                                       std::string& filled) {
    // Cleared before word and inserts are read, so filled must not be the string behind either of
    // them.
    filled.clear();
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Stays -1 unless an underscore has a character after it. Only one digit is read, so "_12"
        // means insert 1 followed by "2". With the single insert "A", "_0 and _5" becomes "A and
        // _5".
        const int digit = word[i] == '_' && i + 1 < word.size() ? word[i + 1] - '0' : -1;
        if (digit >= 0 && digit <= 9 && digit < std::ssize(inserts)) {
            filled += inserts[digit];
            ++i;
        } else {
            filled += word[i];
        }
    }
}

void LanguageManager::OnStart() {
    LoadLanguage(PlayerPrefsManager::Language());
    isLanguageReady = true;
}

void LanguageManager::LoadLanguage(std::string_view languageName) {
    // French has position 1 and an unlisted name gets 16. Neither is in listAvailableLanguage, so
    // both become English, and English is also what gets saved.
    if (std::ranges::count(listAvailableLanguage, PositionOf(languageName)) == 0) languageName = listLanguage.front();
    currentLanguage = LoadLanguageLocal(languageName);
    PlayerPrefsManager::SetLanguage(std::string(languageName));
    // Raised after the new words are in place, because listeners look theirs up during the call.
    OnChangeLanguage();
}

LanguageData LanguageManager::LoadLanguageLocal(std::string_view languageName) {
    return JsonTool::LoadJson<LanguageData>(LanguagePath(languageName));
}

std::string LanguageManager::LanguagePath(std::string_view languageName) {
    return fmt::format("{}{:02}.{}", Path, PositionOf(languageName), languageName);
}

std::string_view LanguageManager::GetTranslateLanguage() {
    const int position = PositionOf(PlayerPrefsManager::Language());
    return position < std::ssize(kTranslateCodes) ? kTranslateCodes[position] : "";
}

std::optional<std::string> LanguageManager::GetWord(std::string_view category, std::string_view key) {
    // With no language loaded there is nothing to search, so this gives nothing without the fault
    // that a missing word reports below.
    if (!Instance || Instance->currentLanguage.listCategory.empty()) return std::nullopt;
    const auto& categories = Instance->currentLanguage.listCategory;
    // The first match wins. A word that stands only in a second category of the same name is not
    // found.
    if (const auto found = std::ranges::find(categories, category, &CategoryData::categoryName);
        found != categories.end()) {
        const auto word = std::ranges::find(found->listWord, key, &Word::key);
        if (word != found->listWord.end()) return word->content;
    }
    ReportContentFault(fmt::format("no word ({}, {})", category, key));
    return std::nullopt;
}

std::optional<std::string> LanguageManager::GetWord(std::string_view category, std::string_view key,
                                                    std::span<const std::string> listInsert) {
    const auto word = GetWord(category, key);
    if (!word) return std::nullopt;
    // Every underscore counts, even a repeated placeholder: "_0 and _0" needs two inserts, though
    // only the first is used.
    if (std::ranges::count(*word, '_') == std::ssize(listInsert)) return FillPlaceholders(*word, listInsert);
    ReportContentFault(fmt::format("the word ({}, {}) does not take {} inserts", category, key, listInsert.size()));
    return std::nullopt;
}

std::optional<std::string> LanguageManager::GetWord(const TextData& textData) {
    // An empty listSt still goes through the count, so a word with a placeholder gives nothing
    // here, where the lookup without inserts gives it unfilled.
    return GetWord(textData.category, textData.key, textData.listSt);
}

std::string TableName(std::string_view key) {
    return LanguageManager::GetWord("names", key).value_or(std::string(key));
}

void LanguageManager::SetTipText(ChangeTextLanguageControl& control) {
    // Must come before AddText, since it replaces the text and forgets the appended parts.
    control.SetText("tip", "tip");
    control.AddText({"tip", "tip 0"});
}

void LanguageManager::SetQouteText(ChangeTextLanguageControl& control) {
    control.SetText("qoute", fmt::format("qoute {}", Random::Range(0, kQuoteCount)));
}

}  // namespace wk
