// One line of localised text in its node's rectangle. If it is too long, two copies scroll through in turns.
#pragma once

#include <array>
#include <optional>

#include "ui/kit/basics.hpp"

namespace wk {

class TextRunHozirontal : public Component {
public:
    explicit TextRunHozirontal(const kit::Font& font) : font(font) {}

    std::array<Ref<ChangeTextLanguageControl>, 2> textRun;
    float deltaLengthWithParent = 0;  // the part of the width that does not count as room
    int distanceBwRunText = 80;
    int velocityText = 150;
    int alignmentLeft = 0;  // where the text rests
    float timeStop = 1.5f;
    // Above 0, a text a little too wide shrinks down to this size to stand still, rather than run.
    float minFitSize = 0;

    void SetTextRun(TextData newText, std::optional<TextData> newAddedText = {});
    void StopRunText();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override;
    void Resume();
    void Halt();
    void FitText();
    Task RunTextIE();

    kit::Font font;
    TextData textData;
    std::optional<TextData> addedText;
    bool isRunning = false;
    TaskHandle run;
};

}  // namespace wk
