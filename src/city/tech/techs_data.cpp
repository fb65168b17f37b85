#include "city/data/techs_data.hpp"

#include <algorithm>

namespace wk {

bool TechsData::AfterRead() {
    std::erase_if(listCardBuffStore, [](const auto& stored) { return !stored || !stored->techData; });
    std::erase(listCurrentTech, nullptr);
    freeTurnsToSpin = std::max(freeTurnsToSpin, 0);
    return true;
}

}  // namespace wk
