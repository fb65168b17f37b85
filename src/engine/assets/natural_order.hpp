// The order in which a person would list numbered names.
#pragma once

#include <string_view>

namespace wk {

// "frame2" comes before "frame10".
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace wk
