/*
 * Places children by rewriting their anchors, sizes and positions, measured from the parent's left
 * and top edges. Apply works from the inside out: nested layouts settle first, then Arrange reads
 * the sizes they leave. A stack adds up its children's lengths and then places them along a
 * cursor, while a grid derives each cell from the child's index.
 */
#include "engine/widgets/layout.hpp"

#include <ranges>

namespace wk {
namespace {

// A rounding error in the node's width must not cost a column.
constexpr float kFitTolerance = 0.01f;

auto Items(const Node& node) {
    return node.Children() |
           std::views::filter([](const Node* child) { return child->IsActive() && !child->Get<IgnoreLayout>(); });
}

// Spare room of 60 gives 0, 30 or 60. It is negative when the content is too long, and then Centre
// overhangs on both sides and End at the start.
float Lead(Alignment alignment, float spareRoom) {
    return alignment == Alignment::Start ? 0 : alignment == Alignment::Centre ? spareRoom / 2 : spareRoom;
}

// These two put a child's edge at a distance from the same edge of its parent.
void PlaceLeft(Placement& placement, float left, float width) {
    placement.anchorMin.x = placement.anchorMax.x = 0;
    placement.sizeDelta.x = width;
    placement.position.x = left + width * placement.pivot.x;
}

void PlaceTop(Placement& placement, float top, float height) {
    placement.anchorMin.y = placement.anchorMax.y = 1;
    placement.sizeDelta.y = height;
    // Y grows upwards from the anchor at the top, hence the signs: top 10, height 40 and a pivot
    // of 0.5 give -30.
    placement.position.y = -top - height * (1 - placement.pivot.y);
}

Vec2 Margins(const Padding& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

// Gaps only lie between items: 3 of length 50 with a gap of 10 span 170. None span 0, not minus
// one gap.
float Span(int count, float length, float gap) { return count > 0 ? ToFloat(count) * (length + gap) - gap : 0; }

}  // namespace

void Layout::Apply() {
    // Inner layouts come first because fitsContent may change the size that Arrange is about to
    // read. Children that Items leaves out are visited too, as they may hold layouts of their own.
    for (const Node* child : node().Children())
        if (Layout* inner = child->Get<Layout>(); inner && inner->IsEnabled()) inner->Apply();
    Arrange();
}

void StackLayout::Arrange() {
    const bool isDown = direction == Direction::Down;
    const auto axis = isDown ? &Vec2::y : &Vec2::x;
    float length = 0;
    bool isFirst = true;
    for (const Node* child : Items(node()))
        length += child->Size().*axis + (std::exchange(isFirst, false) ? 0 : spacing);

    Vec2 size = node().Size();
    if (fitsContent) {
        size.*axis = length + Margins(padding).*axis;
        node().SetSize(size);
    }
    const Vec2 room = size - Margins(padding);
    // After fitsContent the room equals the length, so `along` then makes no difference.
    float cursor = (isDown ? padding.top : padding.left) + Lead(along, room.*axis - length);
    for (Node* child : Items(node())) {
        Placement& placement = child->placement;
        const Vec2 item = child->Size();
        // Anchors that lie apart across the stack mean a stretched child, whose placement on that
        // axis is left as it is.
        const Vec2 stretch = placement.anchorMax - placement.anchorMin;
        if (isDown) {
            PlaceTop(placement, cursor, item.y);
            if (stretch.x == 0) PlaceLeft(placement, padding.left + Lead(across, room.x - item.x), item.x);
        } else {
            PlaceLeft(placement, cursor, item.x);
            if (stretch.y == 0) PlaceTop(placement, padding.top + Lead(across, room.y - item.y), item.y);
        }
        cursor += item.*axis + spacing;
    }
}

void GridLayout::Arrange() {
    const float width = node().Size().x;
    const float room = width - Margins(padding).x;
    const Vec2 pitch = cellSize + spacing;
    // A room of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3; the last column needs no
    // gap after it, hence the extra spacing. At least 1, since the rows are found by dividing by
    // this.
    const int perRow = std::max(columns > 0 ? columns : ToInt((room + spacing.x) / pitch.x + kFitTolerance), 1);
    const int count = static_cast<int>(std::ranges::distance(Items(node())));

    int index = 0;
    for (Node* child : Items(node())) {
        const int row = index / perRow;
        // With 3 to a row and 7 children, row 2 holds min(3, 7 - 6) = 1, and that one is aligned
        // alone.
        const int inRow = alignsLastRow ? std::min(perRow, count - row * perRow) : perRow;
        const float left = padding.left + Lead(across, room - Span(inRow, cellSize.x, spacing.x));
        PlaceLeft(child->placement, left + ToFloat(index % perRow) * pitch.x, cellSize.x);
        PlaceTop(child->placement, padding.top + ToFloat(row) * pitch.y, cellSize.y);
        ++index;
    }
    // Rounds up: 7 children at 3 to a row make 6 / 3 + 1 = 3 rows.
    const int rows = count > 0 ? (count - 1) / perRow + 1 : 0;
    if (fitsContent) node().SetSize({width, Span(rows, cellSize.y, spacing.y) + Margins(padding).y});
}

}  // namespace wk
