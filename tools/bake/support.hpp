// Files, lines, numbers and threads, as every step of the bake needs them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk::bake {

std::string ReadFile(const std::filesystem::path& file);
// A reader sees the old file or the new one, never a part. Creates the folders.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Sorted. `place` may be one file, a folder or missing; an empty extension matches all.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& place, std::string_view extension);

// A short name for any bytes: equal exactly when they are.
std::string Fingerprint(std::string_view bytes);

struct Line {
    int number = 0;
    bool indented = false;
    std::string text;  // trimmed
};
// The lines of a file, without the blank ones and those that start with "#".
std::vector<Line> ReadLines(const std::filesystem::path& file);

std::string_view Trim(std::string_view text);
// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\n");
std::optional<float> ParseNumber(std::string_view text);

// Runs work(0) to work(count - 1) on all cores. Rethrows the failure with the lowest index.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace wk::bake
