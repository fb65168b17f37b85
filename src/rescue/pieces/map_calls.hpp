// What the pieces ask of the map and its people; kept in one place so the pieces read as their rules.
#pragma once

#include "engine/physics/collider.hpp"

namespace wk::pieces {

// Gems on the map; the map is lost when none are left.
void ChangeGemCount(int delta);
// A key piece has just become done.
void CheckKeyPieces();
// Kills the person whose zone this is, if it is one.
void HitPersonOf(Collider& zone);

}  // namespace wk::pieces
