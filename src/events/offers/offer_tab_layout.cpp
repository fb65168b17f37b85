#include "events/offers/offer_tab_layout.hpp"

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "engine/widgets/layout.hpp"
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

namespace {

constexpr float kCardGap = 18;
// Below this, two columns would look no better than three.
constexpr float kLeastGrowth = 1.1f;

}  // namespace

Node& BuildCardGrid(Node& tab, float cardHeight) {
    ScrollView& grid = kit::Grid(tab, "cards", at::Fill(24, kStripHeight + 24, 24, 12), {kCardWidth, cardHeight},
                                 {kCardGap, kCardGap});
    return *grid.content;
}

// The grid keeps its cells and the cards are scaled about their middles, so the gaps and the top and bottom margins
// make room for what they grew by.
void FitCardGrid(Node& content, float cardHeight) {
    auto& grid = *content.Get<GridLayout>();
    const float margin = grid.padding.left;
    const Vec2 room = content.Parent()->Size() - Vec2{2 * margin, 2 * margin};
    const int rows = (content.ChildCount() + 1) / 2;
    const float scale = std::min((room.x - kCardGap) / (2 * kCardWidth),
                                 (room.y - ToFloat(rows - 1) * kCardGap) / (ToFloat(rows) * cardHeight));
    const bool twoColumns = scale >= kLeastGrowth;
    const float grown = twoColumns ? scale - 1 : 0;
    grid.columns = twoColumns ? 2 : 0;
    grid.spacing = {kCardWidth * grown + kCardGap, cardHeight * grown + kCardGap};
    grid.padding.top = grid.padding.bottom = margin + cardHeight * grown / 2;
    for (Node* card : content.Children()) card->SetScale(1 + grown);
    grid.Apply();
}

}  // namespace wk::offer_layout
