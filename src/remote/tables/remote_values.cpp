#include "remote/tables/remote_values.hpp"

namespace wk {

Json JsonOf(const Snapshot& snapshot) { return Json::Parse(snapshot.Json()).value_or(Json()); }

std::optional<Number> PullNumber(const Snapshot& snapshot) { return Pull<Number>(snapshot); }

std::optional<ShortCutNumber> PullShortNumber(const Snapshot& snapshot) {
    if (!snapshot.Child("coeff").Int()) return std::nullopt;
    return Pull<ShortCutNumber>(snapshot);
}

std::optional<Date> PullDateData(const Snapshot& snapshot) { return Pull<Date>(snapshot); }

}  // namespace wk
