// Draws a figure: its parts one by one for the game to pose, or a whole pose as one picture.
#pragma once

#include "bake/art.hpp"
#include "bake/formula.hpp"
#include "bake/rig/figure.hpp"

namespace wk::bake {

struct Framing {
    Rect box;         // in the figure's SVG units, as it faces right
    float scale = 1;  // sprite units to one of those
    bool facesLeft = false;
};

class FigurePainter {
public:
    // `heading` is named in errors.
    FigurePainter(const ArtLibrary& library, const Figure& figure, const Statement& heading);

    Picture Part(const PartSource& part) const;
    // `time` is a fraction of the animation.
    Picture Posed(const RigAnimation* animation, float time, const Framing& framing) const;

private:
    Element Layers(const PartSource& part) const;
    Picture Paint(Element body, const Rect& box, float scale) const;

    const ArtLibrary& library_;
    const Figure& figure_;
    ArtFile file_;
    Variables variables_;
    std::map<std::string, std::string> ownTones_;  // CSS, by the prefix of its classes
};

// The picture fails the bake with `complaint` if its drawing runs into the edge of its box.
void ForbidClipping(Picture& picture, const Statement& origin, std::string complaint);

}  // namespace wk::bake
