/*
 * Picks the picture by outcome and lays the title inside it; the offset of -300 lifts the banner
 * above its parent's top edge.
 */
#include "ui/kit/result_banner.hpp"

namespace wk {

Image& kit::ResultBanner(Node& parent, std::string name, Outcome outcome, TextData title) {
    Image& banner = Picture(parent, std::move(name), at::Top(0, -300, 1080, 400),
                            outcome == Outcome::Victory ? "Result/victory_banner" : "Result/defeat_banner");
    Words(banner.node(), "title", at::Fill(170, 160, 170, 100), Outlined(100), std::move(title));
    return banner;
}

}  // namespace wk
