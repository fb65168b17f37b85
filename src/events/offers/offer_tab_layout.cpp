#include "events/offers/offer_tab_layout.hpp"

#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"

namespace wk::offer_layout {

Strip BuildStrip(Node& tab, std::string_view defaultArt, TextData defaultWords, Ref<Node>& defaultBanner) {
    Node& bg = tab.AddChild("bannerBg", at::TopLeft(24, -12, 900, kStripHeight));
    kit::Panel(bg, "plate", at::Fill(), kit::Surface::Steel);
    Node& inside = bg.AddChild("inside", at::Fill(10));
    inside.Add<Clip>();
    defaultBanner = BuildAdBanner(inside, "defaultBanner", defaultArt, std::move(defaultWords)).obj;
    KitButton& box = kit::TileButton(tab, "onlRewardBoxBtn", at::TopRight(-34, -38, 250, 250), "Overlay/gift",
                                     {"reward", "open gift"});
    box.SetActive(false);
    return {bg, inside, box};
}

Node& BuildCardGrid(Node& tab, float cardHeight) {
    ScrollView& grid =
        kit::Grid(tab, "cards", at::Fill(24, kStripHeight + 24, 24, 12), {kCardWidth, cardHeight}, {18, 18});
    return *grid.content;
}

}  // namespace wk::offer_layout
