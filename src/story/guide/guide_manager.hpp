// A finger that leads through a few taps without blocking the game. A touch anywhere else ends it.
#pragma once

#include <vector>

#include "engine/core/node.hpp"

namespace wk {

class Button;

class GuideManager : public Singleton<GuideManager> {
public:
    // A target is a node with a Button, or a sprite on the map with a Click2dItem. Later ones may still be hidden.
    // It ends the running guide, and starts none if a target is missing.
    void StartGuide(std::vector<Ref<Node>> listBtnFocus);
    void EndGuide();
    // Null while no guide runs.
    Node* CurrentTarget() const;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    void PlayGuide();
    void RemoveFinger() const;
    void PressTarget();
    void CoverTarget(const Node& target) const;
    bool IsTouchedElsewhere() const;

    Ref<Button> focusBtn;  // invisible, over the target
    std::vector<Ref<Node>> listGuide;
    int currentGuide = -1;
    std::int64_t stepFrame = 0;  // when the finger last moved
};

}  // namespace wk
