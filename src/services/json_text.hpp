// Writes JSON for the wire or a file. Broken UTF-8 in a player's text is replaced, never thrown at the game.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace wk {

// Include this from source files only: it brings in the whole JSON library.
inline std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wk
