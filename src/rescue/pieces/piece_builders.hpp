// How a map file's entry becomes a piece: one builder for each kind of piece, found by the kind's name.
//
//   kind         size (default)    what else it reads
//   pin          5 x 0.34          length along its own x; it slides out towards its ring, +x ("rotation": 90 is up)
//   stick        3 x 0.4           "to": the place it slides to and back, on both axes
//   head stick   3 x 0.4           "to": the same, along x alone
//   blocker      0.7 x 0.7         "falls": true gives it a body; a pin that meets it goes back
//   lava, water  2 x 0.8           the box it fills, bottom up; "count" to fill less
//   gem          one gem           "size" and "count" as lava
//   generator    1.6 x 1.4         "type": lava, water or gem; "out": where its elements appear, from its middle
//   gas          a cloud           drifts on its own
//   small stone, big stone         fall, and kill on the head
//   teleport     two gates         gate 1 where it stands, gate 2 at "to"
//   switch       1.2 x 0.5         "lock": where lava or water must reach, from its middle; "links": {"gate": a piece}
//                                  to take away in place of its own brick
//   rope         strands           hangs from where it stands, or "links": {"from": a piece}, down to "links": {"to":
//                                  a piece with a body}; "sag" as a share of its length
//   saw          1.2 x 1.2         "falls": true gives it a body
//   chest        1.3 x 1           falls
//   bomb         a bomb            "radius" of its blast (2.2); it goes off on the ground, a wall, a prop, the hero
//                                  or the companion, so rest it on a pin; on a zombie of any kind it sits
//   marker       0.5 x 1.5         "step" and "does": jump, move, stop, turn, "turn and stop" or none
//   power        0.5 x 1.5         "does", after the power comes
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"
#include "engine/serial/json.hpp"

namespace wk {

// One piece as a map file gives it. Places and sizes are in world units, from the map's centre; turns in degrees.
struct PieceSetup {
    std::string_view kind;  // "pin", "lava", ...
    std::string_view name;  // unique in the map; links name other pieces by it
    Vec2 position;
    Vec2 size{1, 1};
    float rotation = 0;
    const Json& params;  // what the kind reads beyond the above, such as a rope's "holds" or a generator's "type"
};

struct PieceBuilder {
    std::string_view kind;
    // Makes the piece under `map`, named after the setup.
    Node& (*build)(Node& map, const PieceSetup& setup);
    // Runs once every piece of the map is built, to join it to those it names; may be null.
    void (*link)(Node& piece, Node& map, const PieceSetup& setup) = nullptr;
};

std::span<const PieceBuilder> PieceBuilders();
// Null for a kind that has no builder.
const PieceBuilder* FindPieceBuilder(std::string_view kind);

}  // namespace wk
