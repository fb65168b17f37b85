// Shows a localised text in the Text on its node, and shows it anew when the language changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/text.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

class ChangeTextLanguageControl : public Component {
public:
    // A preset word shows when the control starts. Without one, the control is blank until it is given a word.
    explicit ChangeTextLanguageControl(TextData preset = {});

    std::string category;
    std::string key;
    // Inserts are rich text: pass names and other outside text through Text::Escape.
    std::vector<std::string> listInsertedString;
    Ref<Text> text;

    void SetText();
    // These begin a new text, so they forget the parts appended to the last one.
    void SetText(std::string newCategory, std::string newKey, std::vector<std::string> listSt = {});
    void SetText(const TextData& textData) { SetText(textData.category, textData.key, textData.listSt); }
    // The same word with other inserts.
    void SetInserts(std::vector<std::string> listSt);
    // Appends a part, with its linking and colour.
    void AddText(const TextData& textData);
    // A word whose one insert is the time left. A hidden text only keeps the seconds, so a clock that ticks behind a
    // closed panel costs nothing, and the text is written as it shows.
    void SetCountdown(std::string_view newCategory, std::string_view newKey, int secondsLeft);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnChangeLanguage();
    void ShowCountdown();

    std::vector<TextData> listAdd;
    bool isShown = false;
    bool isCountdownDue = false;  // hidden since the seconds last changed
    int countdownSeconds = 0;
    // A countdown's word as looked up for its category and key in the language of then, and the text it fills, kept
    // so that a tick allocates nothing.
    std::string countdownCategory;
    std::string countdownKey;
    std::optional<std::string> countdownWord;
    std::string countdownShown;
};

}  // namespace wk
