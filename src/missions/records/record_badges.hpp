// How a profile card shows the seven records: a row each, with the badge of its rank, the best rows first.
#pragma once

#include <span>
#include <string>

#include "engine/core/node.hpp"

namespace wk {

class Image;

namespace record_badges {

// The records' title, and the stack that their rows go in, from `top` down a dialog's body.
Node& BuildList(Node& body, float top);
// A row of the stack, for the caller to put the badge in.
Node& BuildRow(Node& list, std::string name);
// The record's name across the row, clear of the badge and of `rightRoom` at the far end.
void BuildName(Node& row, int record, float rightRoom);

// A record not begun shows the first badge, faded.
void Draw(Image& badge, int rank);
// Puts the rows in rank order, best first. Equal ranks keep their order, so that the card looks the same each time; a
// row past the end of `ranks` has none.
void Sort(std::span<const Ref<Node>> rows, std::span<const int> ranks);

}  // namespace record_badges
}  // namespace wk
