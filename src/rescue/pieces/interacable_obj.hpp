// The key pieces that the player taps; the hero sets off once all of a map's key pieces are done.
#pragma once

#include <string_view>

#include "engine/math/geometry.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/physics/colli_control.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

class InteracableObj : public Component {
public:
    static constexpr std::string_view StickBarrieTag = rescue_tag::kBarrie;

    bool isDone = false;

    // What a tap on the piece does; a tap while it moves is ignored.
    virtual void MoveStickBarrie() = 0;
    // Where a finger goes to tap it.
    Ref<Click2dItem> TapTarget() const { return tapTarget_; }

protected:
    // Counts the piece done the first time, and lets the current map see whether the hero may go.
    void SetDone();
    void ListenToTaps(Click2dItem& target);

private:
    virtual bool IsMoving() const = 0;

    Ref<Click2dItem> tapTarget_;
};

// A pin: it slides out along its own x and, once out, no longer holds anything.
class StickBarrier : public InteracableObj {
public:
    static constexpr float moveSpeed = 40;
    static constexpr float kOutX = 40;

    Ref<Click2dItem> stickObj;  // the moved part, with the ring to pull
    Ref<ColliControl> colliControl;
    bool isMoving = false;

    void MoveStickBarrie() override;
    void OnColliEnter(Collider& other);

protected:
    void OnCreate() override;

private:
    bool IsMoving() const override { return isMoving; }
    void OnArrive();

    Tween move_;
};

// A stick that slides between two places, as often as the player likes.
class SlidingStick : public InteracableObj {
public:
    Ref<Collider> colliControl;
    Ref<Node> pos1;
    Ref<Node> pos2;
    bool isPos1 = true;
    bool isMoving = false;

    void MoveStickBarrie() override;
    void OnMoveDone();

protected:
    SlidingStick(bool isXOnly, float speed) : isXOnly_(isXOnly), speed_(speed) {}

private:
    virtual Node& MovedPart() = 0;
    bool IsMoving() const override { return isMoving; }

    bool isXOnly_;
    float speed_;
};

class MoveStick : public SlidingStick {
public:
    static constexpr float moveSpeed = 5;

    Ref<Node> centerTrans;
    Ref<Click2dItem> stickObj;

    MoveStick() : SlidingStick(false, moveSpeed) {}

protected:
    void OnCreate() override;

private:
    Node& MovedPart() override { return *centerTrans; }
};

// Slides along x only, and slower: a stick that knocks a head.
class HeadStick : public SlidingStick {
public:
    static constexpr float moveSpeed = 3;

    Ref<Click2dItem> stick;

    HeadStick() : SlidingStick(true, moveSpeed) {}

protected:
    void OnCreate() override;

private:
    Node& MovedPart() override { return stick->node(); }
};

}  // namespace wk
