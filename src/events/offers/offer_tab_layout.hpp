// What the two offer tabs share in their layout.
#pragma once

#include "events/offers/ad_banner.hpp"

namespace wk {

class KitButton;

namespace offer_layout {

inline constexpr float kStripHeight = 290;
inline constexpr float kBoxSide = 250;
inline constexpr float kCardWidth = 340;  // three to a row

// The strip across the top, whose banners slide inside it, and the online-reward box at its right.
struct Strip {
    Node& bg;
    Node& inside;  // clips the banners
    KitButton& box;
};
Strip BuildStrip(Node& tab, std::string_view defaultArt, TextData defaultWords, Ref<Node>& defaultBanner);
// The cards below the strip, in rows of three.
Node& BuildCardGrid(Node& tab, float cardHeight);
// A screen tall enough for the cards in two columns has them larger, filling it, rather than three to a row over an
// empty foot. Sizes are the screen's, so this runs once the tab is laid out.
void FitCardGrid(Node& content, float cardHeight);

}  // namespace offer_layout
}  // namespace wk
