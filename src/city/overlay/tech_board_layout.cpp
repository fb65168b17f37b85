/*
 * Builds the board in its closed position: a handle that sticks out at the right, a heading and
 * one row per tech type. The members filled here are what OnCreate, RefreshRow and ShowHandle work
 * on later. The board's height follows from the number of rows.
 */
#include <fmt/format.h>

#include "city/overlay/tech_board.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kWidth = 550;
constexpr float kRowPitch = 120;
constexpr float kHeading = 84;

RunningTechInfor BuildRow(Node& board, int type) {
    const Placement placement = at::TopBand(kHeading + kRowPitch * ToFloat(type), 110, 20);
    Node& row = kit::Panel(board, fmt::format("techRow{}", type), placement, kit::Surface::Well).node();
    kit::Words(row, "name", at::Fill(116, 8, 16, 60), kit::Outlined(30).Left().Tinted(palette::kSky),
               {"overlay", fmt::format("tech {}", type)});
    // The order must match the fields of RunningTechInfor: button, icon, value, time.
    return {row.Add<Button>(), kit::Picture(row, "Icon", at::Left(58, 0, 98, 98)),
            kit::Words(row, "Value text", at::Fill(116, 46, 200, 8), kit::Outlined(46).Left()),
            kit::Label(row, "Time text", at::Fill(310, 48, 22, 8), kit::Outlined(36).Right())};
}

}  // namespace

void TechBoard::OnBuild() {
    // Closed, the board's right edge lies on the screen's left one and only the handle shows.
    node().placement.pivot.x = 1 + kClosedX / kWidth;
    // The pivot is 1 - 315 / 550, about 0.427, so 315 units of the board lie to its right: at -315
    // the right edge is at 0, and at 418 it is at 733.
    node().placement.position.x = kClosedX;
    node().SetSize({kWidth, kHeading + kRowPitch * ToFloat(listRunningTechInfor.size()) + 16});

    Node& handle = kit::Panel(node(), "openInforTechBoardBtn", at::Right(56, 0, 176, 124), kit::Surface::Steel).node();
    openInforTechBoardBtn = handle.Add<Button>();
    iconTechBoard = kit::Picture(handle, "iconTechBoard", at::Centre(-4, 2, 100, 100), "Dialog/cards").node();
    arrow = kit::Picture(handle, "arrow", at::Centre(0, 2, 76, 76), "Icon/arrow_left").node();
    ShowHandle(false);

    // Added after the handle, so it covers the 32 units by which the handle reaches into the board
    // (centre 56 outside the edge, half width 88).
    Node& board = kit::Panel(node(), "board", at::Fill(), kit::Surface::Steel).node();
    kit::Words(board, "heading", at::TopBand(14, 62, 24), kit::Outlined(42), {"overlay", "tech board"});
    for (int type = 0; type < kEnumCount<CardTechType>; ++type) listRunningTechInfor[type] = BuildRow(board, type);
}

}  // namespace wk
