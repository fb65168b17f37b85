/*
 * Lays out JSON text for reading and writes it under the data folder. FormatJson goes through the
 * characters once without parsing, so it expects valid JSON with no layout of its own.
 */
#include "foundation/util/json_tool.hpp"

#include "engine/platform/device.hpp"

namespace wk {

std::string JsonTool::FormatJson(std::string_view json) {
    constexpr std::string_view kIndent = "    ";
    std::string out;
    int level = 0;
    const auto breakLine = [&](int levelChange) {
        level += levelChange;
        out += '\n';
        for (int i = 0; i < level; ++i) out += kIndent;
    };

    bool isQuoted = false;
    bool isEscaped = false;
    for (const char c : json) {
        if (c == '"' && !isEscaped) isQuoted = !isQuoted;
        // A backslash that is itself escaped escapes nothing, so a quote after two of them still
        // ends the string.
        isEscaped = c == '\\' && !isEscaped;
        // A closing bracket steps back before it is written, so that it lines up with the line
        // that opened it.
        if (!isQuoted && (c == '}' || c == ']')) breakLine(-1);
        out += c;
        if (isQuoted) continue;
        if (c == '{' || c == '[') breakLine(1);
        if (c == ',') breakLine(0);
        if (c == ':') out += ' ';
    }
    return out;
}

bool JsonTool::SaveJson(std::string_view path, std::string_view jsonString) {
    const std::filesystem::path file = FileOf(path);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // A folder that exists already is no error.
    return !error && WriteFileAtomically(file, jsonString);
}

std::filesystem::path JsonTool::FileOf(std::string_view path) {
    return Device::DataFolder() / "Resources" / (std::string(path) + ".json");
}

}  // namespace wk
