// Catches the slips that an SVG renderer would pass over in silence.
#pragma once

#include "bake/xml.hpp"

namespace wk::bake {

// Throws std::invalid_argument for an unknown element, broken path data or a broken transform.
void CheckSvgElement(const Element& element);

}  // namespace wk::bake
