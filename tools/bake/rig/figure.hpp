// A rig's statements, carried out: the runtime rig, and what its parts are to be drawn from.
#pragma once

#include <set>

#include "bake/rig/source.hpp"
#include "engine/rig/rig.hpp"

namespace wk::bake {

struct PartSource {
    std::vector<std::string> layers;  // "id" or "id.class", back to front
    Statement origin;
};

struct Figure {
    Rig rig;                        // whose `parts` are still to be named
    std::vector<PartSource> parts;  // by the rig's part index
    std::set<std::string, std::less<>> playedOnce;
    std::map<std::string, Statement> paints;  // by role
    std::vector<Statement> exports;
    float size = 1;  // rig units to an SVG unit
    float outline = 4.5f;
    Rect box{{-256, -256}, {256, 256}};  // in SVG units, around every pose
};

Figure BuildFigure(std::span<const Statement> statements);

// "x,y,width,height"
Rect ReadBox(const Statement& statement, std::string_view text);

}  // namespace wk::bake
