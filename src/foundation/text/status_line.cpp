/*
 * Looks a status up among the "load status" words, falling back to the status itself.
 */
#include "foundation/text/status_line.hpp"

#include "foundation/text/language_manager.hpp"

namespace wk {

std::string StatusLine(std::string_view status) {
    if (status.empty()) return {};
    return LanguageManager::GetWord("load status", status).value_or(std::string(status));
}

}  // namespace wk
