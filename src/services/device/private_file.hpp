// Small files that only their owner may read. An empty path is a file that is never there and keeps nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wk {

// Empty when it cannot be read.
std::string ReadPrivateFile(const std::filesystem::path& path);
// Leaves the old content or the new one, whenever the power fails. A failure is logged.
void WritePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace wk
