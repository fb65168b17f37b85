/*
 * Brings the records into range: a count of -3 becomes 0, and a rank of 12 becomes 7.
 */
#include "missions/data/records_data.hpp"

#include <algorithm>

#include "missions/records/record_manager.hpp"

namespace wk {

bool RecordsData::AfterRead() {
    for (int* count : {&upgradeFactoryTimes, &upgradeTankTimes, &luckyWinTimes}) *count = std::max(*count, 0);
    for (int& rank : recordRanks) rank = std::clamp(rank, kNoRank, RecordManager::kTopRank);
    return true;
}

}  // namespace wk
