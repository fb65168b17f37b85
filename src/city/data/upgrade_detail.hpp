// One row of the upgrade dialog: a value of a construction, and what the next level adds to it.
#pragma once

#include <string>

#include "foundation/text/text_data.hpp"

namespace wk {

struct UpgradeDetail {
    TextData currentName;
    TextData nextName;
    std::string currentValue;
    std::string increment;  // without its sign
};

}  // namespace wk
