/*
 * Defines the few forwarders that need the canvas headers, so that the class's own header makes do
 * with forward declarations of Canvas and Drawable.
 */
#include "foundation/util/master.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rich_text.hpp"

namespace wk {

std::string Master::ColorRichText(std::string_view st, std::string_view hexaColor) {
    return ColorTagged(st, hexaColor);
}

void Master::ChangeAlpha(Drawable& target, float a) { target.color.a = a; }

Canvas* Master::GetTopmostCanvas(const Component& component) { return TopmostCanvas(component.node()); }

}  // namespace wk
