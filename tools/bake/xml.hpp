// An XML tree as a plain value, easy to copy, change and write out again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wk::bake {

struct Element {
    std::string name;  // empty for a run of text
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};
    int line = 0;

    std::optional<std::string> Get(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    // Removes an attribute and gives what it held.
    std::optional<std::string> Take(std::string_view attribute);
    void WriteTo(std::string& out) const;
};

Element ParseXml(std::string_view text, const std::filesystem::path& source);

}  // namespace wk::bake
