// Lets physics move a node. Its fields, and the node's place, may be changed at any time.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class Body : public Component {
public:
    enum class Kind {
        Dynamic,    // falls, and is stopped by solid colliders
        Kinematic,  // goes only where its velocity or a tween takes it, and pushes dynamic bodies aside
    };

    explicit Body(Kind kind = Kind::Dynamic) : kind(kind) { MarkAsBody(); }

    Kind kind;
    Vec2 velocity;              // world units a game second
    float angularVelocity = 0;  // degrees a game second
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    bool freezeRotation = false;

protected:
    void OnEnable() override;
};

}  // namespace wk
