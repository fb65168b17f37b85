// The bound on a saved level that the game itself does not limit.
#pragma once

#include <algorithm>

namespace wk {

// Far beyond any player. Prices are worked out level by level, so a damaged record could otherwise hang the game.
inline constexpr int kLevelLimit = 9999;

constexpr int SoundLevel(int level) { return std::clamp(level, 0, kLevelLimit); }

}  // namespace wk
