// The player's side of the battle scene: slots, units, bullets, the gun, the stack and the display.
#pragma once

namespace wk {

class Node;

// The battle scene calls it among its steps, before the opening starts.
void AddBattleTroops(Node& sceneRoot);

}  // namespace wk
