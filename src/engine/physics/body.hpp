// Lets physics move a node. Its fields, and the node's place, may be changed at any time, its kind too: the next step
// takes them up.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

// Bodies never sleep, so a pin pulled from under a resting stone lets it fall in the same step.
class Body : public Component {
public:
    enum class Kind {
        Dynamic,    // falls, and is stopped by solid colliders
        Kinematic,  // goes only where its velocity or a tween takes it, and pushes dynamic bodies aside
        Static,     // stays where its node is put, without velocity; a move is a jump, which pushes nothing
    };

    explicit Body(Kind kind = Kind::Dynamic) : kind(kind) { MarkAsBody(); }

    Kind kind;
    Vec2 velocity;              // world units a game second
    float angularVelocity = 0;  // degrees a game second
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    bool freezeRotation = false;
    // Swept against other dynamic bodies too, not only against fixed ones, so that it cannot pass through either.
    // Triggers are swept whatever this says.
    bool isBullet = false;

protected:
    void OnEnable() override;
};

}  // namespace wk
