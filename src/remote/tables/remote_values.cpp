/*
 * Parses a snapshot's text as JSON, falling back to null, and pulls dates through Pull.
 */
#include "remote/tables/remote_values.hpp"

namespace wk {

Json JsonOf(const Snapshot& snapshot) { return Json::Parse(snapshot.Json()).value_or(Json()); }

std::optional<Date> PullDateData(const Snapshot& snapshot) { return Pull<Date>(snapshot); }

}  // namespace wk
