#include "events/offers/offer_tab_layout.hpp"

#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"

namespace wk::offer_layout {

Strip BuildStrip(Node& tab, std::string_view defaultArt, TextData defaultWords, Ref<Node>& defaultBanner) {
    Node& row = tab.AddChild("strip", at::TopBand(12, kStripHeight, 24));
    Node& bg = row.AddChild("bannerBg", at::Fill(0, 0, kBoxSide + 24, 0));
    kit::Panel(bg, "plate", at::Fill(), kit::Surface::Steel);
    Node& inside = bg.AddChild("inside", at::Fill(10));
    inside.Add<Clip>();
    defaultBanner = BuildAdBanner(inside, "defaultBanner", defaultArt, std::move(defaultWords)).obj;
    KitButton& box = kit::TileButton(row, "onlRewardBoxBtn", at::Right(-kBoxSide / 2, 0, kBoxSide, kBoxSide),
                                     "Overlay/gift", {"reward", "open gift"});
    box.SetActive(false);
    return {bg, inside, box};
}

Node& BuildCardGrid(Node& tab, float cardHeight) {
    ScrollView& grid =
        kit::Grid(tab, "cards", at::Fill(24, kStripHeight + 24, 24, 12), {kCardWidth, cardHeight}, {18, 18});
    return *grid.content;
}

}  // namespace wk::offer_layout
