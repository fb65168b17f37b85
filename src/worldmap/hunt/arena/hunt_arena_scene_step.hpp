// What the arena brings to the hunt scene: the rival at its post above the yard, and the arena with its match modes.
#pragma once

namespace wk {

class Node;

// A step of the hunt scene, after its canvas.
void AddHuntArena(Node& root);

}  // namespace wk
