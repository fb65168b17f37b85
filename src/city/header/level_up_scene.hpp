// The level-up celebration, over whatever scene is playing. Levels gained together are shown one after the other.
#pragma once

#include <deque>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Button;
class GridLayout;
class ParticleSystem;
class Text;

class LevelUpScene : public Singleton<LevelUpScene> {
public:
    bool IsShowing() const { return !listLevelUp.empty(); }

private:
    void OnBuild() override;
    void OnCreate() override;

    void OnUserUpLevel();
    Task ShowIE(int level);
    Task RevealUnlocksIE(int level);
    void AddUnlockItem(Sprite icon, std::string_view caption) const;
    void TurnOff();
    void HideAll() const;

    Ref<Node> lockInputPanel;
    Ref<Node> sunshineImage;
    Ref<Node> levelUpImage;
    Ref<Text> levelText;
    Ref<ParticleSystem> confetti;
    Ref<Node> unlockText;
    Ref<GridLayout> gridControl;
    Ref<Button> okBtn;

    std::deque<int> listLevelUp;  // the first is on screen
};

}  // namespace wk
