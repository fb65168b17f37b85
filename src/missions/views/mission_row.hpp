// One mission in a list: its reward box, what it asks, how far it is, and the button that leads there or claims.
#pragma once

#include "ui/kit/buttons.hpp"

namespace wk {

class ProgressBar;

// Add it to a node kHeight high and about 1000 wide.
class MissionRow : public Component {
public:
    static constexpr float kHeight = 224;

    // Gives the reward box, shut for 0 and open for 1.
    using BoxSprite = Sprite (*)(int);

    explicit MissionRow(BoxSprite boxSprite) : boxSprite(boxSprite) {}

    void SetDescript(const TextData& description) const;
    void SetProgress(int value, int target) const;
    void SetBlock(bool isBlocked) const;

    // Each leaves `activeBtn` without listeners.
    void SetNormalBtn() const { SetBtn(ButtonTone::Blue, "active", false); }
    void SetHasRewardBtn() const { SetBtn(ButtonTone::Gold, "reward", false); }
    void SetGotRewardBtn() const { SetBtn(ButtonTone::Gray, "received", true); }

    // The blinking frame around `activeBtn`.
    void SetHighlight(bool isOn) const;

    Ref<KitButton> rewardBtn;
    Ref<KitButton> activeBtn;
    Ref<ProgressBar> progress;

private:
    void OnBuild() override;
    void SetBtn(ButtonTone tone, std::string word, bool isReceived) const;

    BoxSprite boxSprite;
    Ref<ChangeTextLanguageControl> descriptText;
    Ref<Node> doneMark;
    Ref<Node> blockPanel;
};

}  // namespace wk
