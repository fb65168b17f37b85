// How a map file's entry becomes a piece: one builder for each kind of piece, found by the kind's name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"
#include "engine/serial/json.hpp"

namespace wk {

// One piece as a map file gives it. Places and sizes are in world units, from the map's centre; turns in degrees.
struct PieceSpec {
    std::string_view kind;  // "pin", "lava", ...
    std::string_view name;  // unique in the map; links name other pieces by it
    Vec2 position;
    Vec2 size{1, 1};
    float rotation = 0;
    const Json& params;  // what the kind reads beyond the above, such as a rope's "holds" or a generator's "type"
};

struct PieceBuilder {
    std::string_view kind;
    // Makes the piece under `map`, named after the spec.
    Node& (*build)(Node& map, const PieceSpec& spec);
    // Runs once every piece of the map is built, to join it to those it names; may be null.
    void (*link)(Node& piece, Node& map, const PieceSpec& spec) = nullptr;
};

std::span<const PieceBuilder> PieceBuilders();
// Null for a kind that has no builder.
const PieceBuilder* FindPieceBuilder(std::string_view kind);

}  // namespace wk
