// A rescue map as its text file gives it: the quest, the pieces with their places and links, and two stored plays.
//
//   {
//     "quest": "Beauty",                       Beauty, Gem, KillZombie or Chest
//     "keys": ["pin"],                         the pins and sticks whose moves must all be done before the hero
//                                              walks; a rope is cut, not done, so it is never one
//     "pieces": [
//       {"kind": "wall", "at": [0, -8], "size": [12, 1]},
//       {"kind": "hero", "at": [-4, -7], "face": "right"},
//       {"kind": "pin", "name": "pin", "at": [0, -5], "size": [1.2, 6], "rotation": 90},
//       {"kind": "rope", "name": "rope", "links": {"from": "hook", "to": "stone"}},
//       {"kind": "switch", "links": {"gate": "gate"}, "colour": "red"}
//     ],
//     "solution": [{"at": 0.5, "tap": "pin"}],  taps, by piece name, in seconds from the start; they win
//     "wrong": [{"at": 0.5, "tap": "other"}]    and these lose
//   }
//
// Places are in world units from the middle of the play area, y up; rotations in degrees, anticlockwise. Names are
// unique in a map, and links and taps go by them. Any other member of a piece is a parameter of its kind: its builder
// reads the whole entry, links included, from `PieceSetup::params`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/serial/json.hpp"

namespace wk {

enum class MapQuest { Gem = 0, Beauty = 1, KillZombie = 2, Chest = 3 };

struct PieceTemplate {
    std::string kind;
    std::string name;  // empty for a piece nothing refers to
    Vec2 at;
    std::optional<Vec2> size;  // the kind's own when absent
    float rotation = 0;
    bool facesLeft = false;                    // "face": "left"; figures face right unless told
    std::map<std::string, std::string> links;  // role to the name of another piece
    Json members;                              // the whole entry, for the kind's parameters

    float Number(std::string_view key, float otherwise = 0) const;
    std::string Text(std::string_view key, std::string_view otherwise = {}) const;
    bool Flag(std::string_view key, bool otherwise = false) const;
    std::optional<Vec2> Point(std::string_view key) const;
    std::vector<Vec2> Points(std::string_view key) const;
    Vec2 SizeOr(Vec2 fallback) const { return size.value_or(fallback); }
    // Empty when the piece has no such link.
    std::string Link(std::string_view role) const;
};

struct MapTap {
    float at = 0;  // seconds after the map starts
    std::string tap;
};

struct MapTemplate {
    MapQuest quest = MapQuest::Beauty;
    std::vector<std::string> keys;
    std::vector<PieceTemplate> pieces;
    std::vector<MapTap> solution;
    std::vector<MapTap> wrong;
};

// The width and height of the play area, in world units, which every map is drawn to fill.
inline constexpr Vec2 kMapArea{12, 20};

// Nothing, with the fault in `error`, when the text is no map.
std::optional<MapTemplate> ParseMapTemplate(std::string_view text, std::string* error = nullptr);
// "Data/Hero rescue maps/Map 1" for index 0. A missing or broken map is a content fault.
std::string MapResourcePath(int index);
std::optional<MapTemplate> LoadMapTemplate(int index);

}  // namespace wk
