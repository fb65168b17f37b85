// What plays in place of an ad network's video: a few seconds of the game's own poster.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class ChangeTextLanguageControl;
class KitButton;
class ProgressBar;

class RewardedVideoCard : public Component {
private:
    void OnBuild() override;
    void OnCreate() override;
    Task PlayIE();

    Ref<Node> panel;
    Ref<Node> poster;
    Ref<ChangeTextLanguageControl> sloganText;
    Ref<ChangeTextLanguageControl> countdownText;
    Ref<ProgressBar> progressBar;
    Ref<KitButton> closeBtn;
    TaskHandle playing;
};

}  // namespace wk
