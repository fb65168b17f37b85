/*
 * Registers a joint with the current world's solver only while it is enabled.
 */
#include "engine/physics/joint.hpp"

#include "engine/physics/physics.hpp"

namespace wk {

void RopeJoint::OnEnable() { Physics::Current().solver_.Add(*this); }

void RopeJoint::OnDisable() { Physics::Current().solver_.Remove(*this); }

}  // namespace wk
