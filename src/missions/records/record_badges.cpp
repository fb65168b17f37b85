/*
 * Lays out the rows of records on a profile card, draws the badge of a rank and orders the rows by
 * rank. The caller builds the list, then its rows, and passes those rows with their ranks to Sort,
 * which moves them within their parent and changes nothing else.
 */
#include "missions/records/record_badges.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/canvas/image.hpp"
#include "engine/widgets/layout.hpp"
#include "foundation/assets/load_source.hpp"
#include "missions/data/records_data.hpp"
#include "missions/records/record_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk::record_badges {
namespace {

constexpr float kRowHeight = 100;
constexpr float kRowGap = 12;
constexpr float kNoRankAlpha = 0.5f;

}  // namespace

Node& BuildList(Node& body, float top) {
    kit::Words(body, "recordsTitle", at::TopBand(top - 20, 60, 40), kit::Ink(44), {"player profile", "records"});
    Node& list = body.AddChild("records", at::Fill(40, top + 60, 40, 20));
    list.Add<StackLayout>(StackLayout::Direction::Down, kRowGap);
    return list;
}

Node& BuildRow(Node& list, std::string name) {
    return kit::Panel(list, std::move(name), at::TopBand(0, kRowHeight), kit::Surface::Groove).node();
}

void BuildName(Node& row, int record, float rightRoom) {
    kit::Words(row, "recordName", at::Fill(130, 8, rightRoom, 8), kit::Ink(40).Left(),
               {"player profile", "record " + std::to_string(record)});
}

void Draw(Image& badge, int rank) {
    badge.color.a = rank < 0 ? kNoRankAlpha : 1;
    // No rank is -1, which has no badge of its own, so it borrows that of rank 0.
    badge.sprite = LoadSource::RecordRankImage(std::max(rank, 0));
}

void Sort(std::span<const Ref<Node>> rows, std::span<const int> ranks) {
    std::vector<std::array<int, 2>> pairs;
    for (int row = 0; row < std::ssize(rows); ++row)
        pairs.push_back({row, row < std::ssize(ranks) ? ranks[static_cast<std::size_t>(row)] : RecordsData::kNoRank});
    // SortRank compares ranks alone and this sort is not stable, so the row's index breaks ties:
    // ranks 2, 5, 2 give the rows 1, 0, 2.
    std::ranges::sort(
        pairs, [](const auto& x, const auto& y) { return SortRank()(x, y) || (!SortRank()(y, x) && x[0] < y[0]); });
    // Places are filled from the front, so a later move does not disturb the rows already placed.
    for (int place = 0; place < std::ssize(pairs); ++place)
        rows[static_cast<std::size_t>(pairs[static_cast<std::size_t>(place)][0])]->SetSiblingIndex(place);
}

}  // namespace wk::record_badges
