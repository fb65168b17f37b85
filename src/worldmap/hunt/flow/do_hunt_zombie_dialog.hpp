// Offers a hunt match at a hunt camp: draws a rival, and takes the energy when the player goes in. It outlives the
// scenes, so the hunt reads its last rival from it.
#pragma once

#include <string>

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class Image;
class Text;

class DoHuntZombieDialog : public DialogBase {
public:
    static constexpr int kDrawSteps = 6;
    static constexpr float kDrawStepSeconds = 0.3f;
    static constexpr int kDefaultLevel = 5;
    static constexpr int kAvatars = 4;
    // Until a draw: a rival for the hunt that the story opens without the dialog.
    static constexpr const char* kDefaultName = "Rustjaws";

    Ref<Image> competitorAvaImage;
    Ref<Text> competitorNameText;
    Ref<ChangeTextLanguageControl> competitorLevelText;
    Ref<KitButton> huntZombieBtn;
    Ref<Text> loseEnergyText;

    int order = 0;  // the hunt camp's
    int competitorAva = 0;
    std::string competitorName = kDefaultName;
    int competitorLevel = kDefaultLevel;

    void Setup(int order);
    void RandomCompetitor();
    void OnClickHuntZombieBtn();

private:
    void OnBuild() override;
    void OnCreate() override;
    Task DrawIE();
    void ShowCompetitor();

    TaskHandle drawing;
};

}  // namespace wk
