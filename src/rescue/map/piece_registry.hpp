// How a map file becomes a map: every piece is made by the builder of its kind, the figures' here and the puzzle
// pieces' in rescue/pieces, and then joined to the pieces it names.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/node.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/pieces/piece_builders.hpp"

namespace wk {

// The hero, the companion, the enemies and the map's fixed walls.
std::span<const PieceBuilder> FigureBuilders();
// A figure's builder first, then a piece's; null for a kind that nobody builds.
const PieceBuilder* FindMapPieceBuilder(std::string_view kind);

// The piece as its builder sees it. `setup.params` points into `piece`, which must outlive it.
PieceSetup SetupOf(const PieceTemplate& piece);

// Makes the whole map under `parent`: its root carries `MapLevelManager`, with the quest and the key pieces set.
// A piece of no known kind, a link or a key naming no piece is a content fault. -1 is a map that is no file.
Node& BuildMap(Node& parent, const MapTemplate& map, int mapIndex);

}  // namespace wk
