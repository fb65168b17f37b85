// The loading panel's status line, in the player's language.
#pragma once

#include <string>
#include <string_view>

namespace wk {

// As written until the words are loaded, which the first lines of a launch come before.
std::string StatusLine(std::string_view status);

}  // namespace wk
