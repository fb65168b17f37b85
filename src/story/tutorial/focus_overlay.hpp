// Frames the one thing that the player must press, points at it, and keeps touches from everything else.
#pragma once

#include "engine/core/node.hpp"
#include "story/tutorial/tutorial.hpp"

namespace wk {

class EventTrigger;
class RigPlayer;

class FocusOverlay : public Component {
public:
    Event<> OnTargetLost;

    // The target is a button or a picture on the map. It is followed as it moves.
    void Show(Node& newTarget, tut::Side fingerSide, Action onPress);
    void Hide();
    // The ring that a touch beside the target shows.
    void CallAttention();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    void TrackPointer();
    Task MoveFingerIE(float side);

    Ref<Node> focusObj;
    Ref<EventTrigger> blockOutClickFocus;
    Ref<Button> focusBtn;  // invisible, over the target
    Ref<Node> frame;
    Ref<Node> pointer;  // at the middle of the target
    Ref<Node> x3FocusAnimImage;
    Ref<Node> aim;  // where the hand comes to, from the middle of the target
    Ref<Node> fingerTrans;
    Ref<RigPlayer> hand;
    Ref<Node> target;
    float side = 1;  // the hand's, -1 on the left
};

}  // namespace wk
