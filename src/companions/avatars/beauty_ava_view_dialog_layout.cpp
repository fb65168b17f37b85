/*
 * Builds the dialog of companion tiles and fits any list into one or two rows. OnBuild makes the
 * frame once, while SetupDialog can run again for each new list: it picks the rows, shrinks the
 * tiles to the room, resizes the paper and then has the grid place everything.
 */
#include <algorithm>

#include "companions/avatars/beauty_ava_view.hpp"
#include "companions/avatars/beauty_ava_view_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {
namespace {

constexpr int kMostInOneRow = 6;
constexpr Vec2 kOneRowSize{1140, 700};
constexpr Vec2 kTwoRowSize{1140, 850};
// The paper that is left for the tiles.
constexpr Vec2 kOneRowRoom{1040, 280};
// The width must equal that of kOneRowRoom: OnBuild gives the room node that one width, and the
// grid's fractions are taken from it.
constexpr Vec2 kTwoRowRoom{1040, 430};

}  // namespace

void BeautyAvaViewDialog::OnBuild() {
    const auto frame = BuildFrame("BeautyAvaViewDialog", kOneRowSize, {.footer = 134});
    descriptionText = kit::Words(frame.body, "descriptionText", at::TopBand(18, 104, 40), kit::Prose(40));
    Node& room = frame.body.AddChild("room", at::Top(0, -134, kOneRowRoom.x, 0));
    gridControl = room.AddChild("gridControl").Add<GridControlSize>();
    gridControl->isAlignmentCenter = true;
    btn = kit::TextButton(frame.footer, "btn", at::Centre(0, -14, 400, 120), ButtonTone::Green);
}

// Seven ids make 2 rows of 4 columns, and the height sets the scale: 430 / 2 / 276, about 0.78.
// Six ids stay in 1 row, and the width sets it: 1040 / 6 / 260, about 0.67.
void BeautyAvaViewDialog::SetupDialog(std::span<const int> listIds) {
    const int count = static_cast<int>(listIds.size());
    const int rows = count <= kMostInOneRow ? 1 : 2;
    // Rounds up, so an odd count leaves a gap in the last row. At least 1 column avoids a division
    // by zero for an empty list.
    const int columns = std::max((count + rows - 1) / rows, 1);
    const Vec2 room = rows == 1 ? kOneRowRoom : kTwoRowRoom;
    const Vec2 tile = BeautyAvaView::kSize;
    const float scale = std::min({1.0f, room.x / ToFloat(columns) / tile.x, room.y / ToFloat(rows) / tile.y});
    panel->placement.sizeDelta = rows == 1 ? kOneRowSize : kTwoRowSize;

    // Tiles of the previous list would otherwise stay among the new ones.
    gridControl->node().DestroyChildren();
    for (const int id : listIds) {
        Node& item = gridControl->node().AddChild("BeautyAvaView", at::Centre(0, 0, tile.x, tile.y));
        item.SetScale(scale);
        item.Add<BeautyAvaView>(id);
    }
    gridControl->numberOfItemInRow = columns;
    gridControl->heightItem = tile.y * scale;
    gridControl->anchorsSpace = tile.x * scale / room.x;
    // Puts the middle of the row at 0.5. Six tiles with a spacing of 1/6 start at 0.5 - 5/12,
    // about 0.083.
    gridControl->anchorsLeft = 0.5f - gridControl->anchorsSpace * ToFloat(columns - 1) / 2;
    // Comes last, as it needs the new tiles and all the measures above.
    gridControl->ResetAllItems();
}

}  // namespace wk
