// The sticker packs the game has. Pack 0 comes with the game; the others are bought.
#pragma once

namespace wk {

inline constexpr int kStickerPackCount = 2;

}  // namespace wk
