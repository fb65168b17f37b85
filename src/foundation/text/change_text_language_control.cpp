/*
 * Writes the word named by a category, a key and inserts into the node's Text. SetText replaces
 * what is shown, while AddText appends a part and remembers it in listAdd, so that
 * OnChangeLanguage can rebuild the whole in another language. Countdowns take their own path:
 * SetCountdown stores the seconds, and ShowCountdown writes them at once if the control is
 * running, or else from OnEnable.
 */
#include "foundation/text/change_text_language_control.hpp"

#include <algorithm>

#include "engine/canvas/rich_text.hpp"
#include "engine/core/node.hpp"
#include "foundation/text/formats.hpp"
#include "foundation/text/language_manager.hpp"

namespace wk {
namespace {

// A word without placeholders ignores the inserts; one with the wrong number of them shows unfilled.
std::optional<std::string> InsertText(const std::string& category, const std::string& key,
                                      std::span<const std::string> listSt) {
    const auto word = LanguageManager::GetWord(category, key);
    if (!word || word->find('_') == std::string::npos) return word;
    return LanguageManager::GetWord(category, key, listSt).value_or(*word);
}

}  // namespace

ChangeTextLanguageControl::ChangeTextLanguageControl(TextData preset)
    : category(std::move(preset.category)), key(std::move(preset.key)), listInsertedString(std::move(preset.listSt)) {}

void ChangeTextLanguageControl::OnBuild() { text = node().GetOrAdd<Text>(); }

void ChangeTextLanguageControl::OnCreate() {
    LanguageManager::OnChangeLanguage.Add(this, [this] { OnChangeLanguage(); });
}

void ChangeTextLanguageControl::OnEnable() {
    if (isCountdownDue) ShowCountdown();
}

void ChangeTextLanguageControl::OnStart() {
    if (!isShown) OnChangeLanguage();
}

void ChangeTextLanguageControl::SetText() {
    text->SetText(InsertText(category, key, listInsertedString).value_or("can not find this text"));
    // Stays false for a text written before the language is ready, so that OnStart looks it up
    // again.
    isShown = LanguageManager::isLanguageReady;
}

void ChangeTextLanguageControl::SetText(std::string newCategory, std::string newKey, std::vector<std::string> listSt) {
    category = std::move(newCategory);
    key = std::move(newKey);
    listAdd.clear();
    SetInserts(std::move(listSt));
}

void ChangeTextLanguageControl::SetInserts(std::vector<std::string> listSt) {
    // Drops a countdown still waiting to be shown, which OnEnable would otherwise write over this
    // text.
    isCountdownDue = false;
    listInsertedString = std::move(listSt);
    SetText();
}

// Assigning the same short names again reuses their storage, so a hidden tick allocates nothing.
void ChangeTextLanguageControl::SetCountdown(std::string_view newCategory, std::string_view newKey, int secondsLeft) {
    if (category != newCategory || key != newKey) listAdd.clear();
    category = newCategory;
    key = newKey;
    countdownSeconds = secondsLeft;
    isCountdownDue = true;
    if (IsRunning()) ShowCountdown();
}

void ChangeTextLanguageControl::ShowCountdown() {
    isCountdownDue = false;
    // The word is kept between ticks and looked up anew when the category or key differs or a
    // language change has dropped it. A missing word is never kept, so each shown tick looks for
    // it again.
    if (!countdownWord || countdownCategory != category || countdownKey != key) {
        countdownCategory = category;
        countdownKey = key;
        countdownWord = LanguageManager::GetWord(category, key);
    }
    // Leaves exactly one insert for the time to be written into. SetText reads the same insert, so
    // after a language change the last time shown goes into the new word.
    listInsertedString.resize(1);
    WriteCountdownText(countdownSeconds, listInsertedString.front());
    // A word without its one placeholder takes the usual way, which reports it.
    if (!countdownWord || std::ranges::count(*countdownWord, '_') != 1) return SetText();
    LanguageManager::FillPlaceholders(*countdownWord, listInsertedString, countdownShown);
    text->SetText(countdownShown);
    isShown = LanguageManager::isLanguageReady;
}

void ChangeTextLanguageControl::AddText(const TextData& textData) {
    std::erase_if(listAdd,
                  [&](const TextData& part) { return part.category == textData.category && part.key == textData.key; });
    // Recorded before the lookup, so a part whose word is missing now is tried again when the
    // language changes.
    listAdd.push_back(textData);
    const auto word = InsertText(textData.category, textData.key, textData.listSt);
    if (!word) return;
    text->SetText(text->GetText() + textData.linking +
                  (textData.color.empty() ? *word : ColorTagged(*word, textData.color)));
}

void ChangeTextLanguageControl::OnChangeLanguage() {
    // Comes before the early return, so that a hidden countdown does not later show the old
    // language's word.
    countdownWord.reset();
    // A due countdown is written as it shows, in the language of then.
    if (!LanguageManager::isLanguageReady || key.empty() || isCountdownDue) return;
    SetText();
    // AddText changes listAdd, so the loop walks a list taken out of it, and each call records its
    // part again in the same order.
    for (const TextData& part : std::exchange(listAdd, {})) AddText(part);
}

}  // namespace wk
