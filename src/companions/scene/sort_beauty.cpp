/*
 * Ranks two companion ids by the data manager's status and then, if owned, by level and
 * experience, so none of these may change while a sort is running.
 */
#include "companions/scene/sort_beauty.hpp"

#include <tuple>

#include "companions/collection/beauty_data_manager.hpp"

namespace wk {

bool ISortBeauty::operator()(int x, int y) const {
    const BeautyDataManager& manager = *BeautyDataManager::Instance;
    const auto statusX = manager.GetBeautyStatus(x);
    const auto statusY = manager.GetBeautyStatus(y);
    if (statusX != statusY) return statusX > statusY;
    if (statusX == BeautyDataManager::Status::Owned) {
        const auto beautyX = manager.data.GetBeauty(x);
        const auto beautyY = manager.data.GetBeauty(y);
        if (beautyX->level != beautyY->level) return beautyX->level > beautyY->level;
        if (beautyX->currentExp != beautyY->currentExp) return beautyX->currentExp > beautyY->currentExp;
    }
    // Equal ids give false here, as a strict ordering needs.
    return x > y;
}

}  // namespace wk
