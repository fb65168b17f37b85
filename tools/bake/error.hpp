// How a step of the bake gives up: with one line that names the source file.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace wk::bake {

class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, std::string_view what)
        : std::runtime_error(fmt::format("{}: {}", file.string(), what)) {}
    Error(const std::filesystem::path& file, int line, std::string_view what)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}
};

}  // namespace wk::bake
