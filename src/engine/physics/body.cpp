/*
 * Hands a body to the current world's solver when enabled.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/physics.hpp"

namespace wk {

void Body::OnEnable() { Physics::Current().solver_.Add(*this); }

}  // namespace wk
