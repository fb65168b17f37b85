// A table row's name in the player's language. The tables keep their names, which are the keys under [names].
#pragma once

#include <string>
#include <string_view>

namespace wk {

std::string TableName(std::string_view key);

}  // namespace wk
