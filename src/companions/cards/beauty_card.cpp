/*
 * Looks up companions in the pulled tables and lets a companion's card describe her buff and hand
 * her over.
 */
#include "companions/data/beauty_card.hpp"

#include "companions/collection/beauty_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

// The id is the position in the table, so each row's own id must match its place. An id out of
// range gives null, which callers must check.
const BeautyStats* BeautyCard::FindStats(int id) {
    const auto& companions = PullSourceManager::commonData.listBeautiesStats;
    return id >= 0 && id < std::ssize(companions) ? &companions[id] : nullptr;
}

TextData BeautyCard::GetInformationDescription() const {
    const BeautyStats* stats = FindStats(Id());
    return stats ? TextData{"buff", fmt::format("des buff {}", stats->buffId)} : TextData{};
}

void BeautyCard::AchiveCard(int, Vec2) const { BeautyDataManager::Instance->AddBeauty(Id()); }

}  // namespace wk
