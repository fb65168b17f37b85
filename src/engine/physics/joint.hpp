// Ties a body to another body or to a point of the world, for as long as the joint's own node is shown.
#pragma once

#include "engine/physics/body.hpp"

namespace wk {

// Put it on the rope's node: hiding or destroying the rope, or either body, lets go in the next step. Its fields are
// read in the first step after it is shown; to change them later, hide it and show it again.
class RopeJoint : public Component {
public:
    Ref<Body> body;    // what hangs
    Vec2 bodyAnchor;   // where on it, in its node's space
    Ref<Body> other;   // what it hangs from; none for the world
    Vec2 otherAnchor;  // where on that, in its node's space, or else a point of the world
    // The longest the rope may be. Below 0: as far apart as the two anchors are when it is shown.
    float length = -1;
    // A rod rather than a rope: it neither slackens nor stretches.
    bool isRigid = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wk
