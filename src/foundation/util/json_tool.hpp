// JSON texts among the resources. Include it from source files only.
#pragma once

#include <string_view>

#include "engine/assets/resources.hpp"
#include "engine/serial/json_fields.hpp"

namespace wk {

class JsonTool {
public:
    static std::string_view LoadJson(std::string_view path) { return Resources::LoadText(path); }

    // Fields that the text lacks keep their defaults. An unreadable text is a content fault and gives a default T.
    template <class T>
    static T LoadJson(std::string_view path) {
        const auto json = Json::Parse(LoadJson(path));
        T value{};
        const ReadResult result = json ? FromJson(*json, value, IfMissing::KeepDefault) : ReadResult{"not JSON"};
        if (result) return value;
        ReportContentFault(std::string(path) + ": " + result.error);
        return {};
    }

    // For authoring. The files go to "Resources/<path>.json" in the data folder; false when one cannot be written.

    static std::string FormatJson(std::string_view json);
    template <class T>
    static std::string SerializeObject(const T& object) {
        return FormatJson(ToJson(object).Dump());
    }
    static bool SaveJson(std::string_view path, std::string_view jsonString);
    // A default T, unless the file is there already.
    template <class T>
    static bool CreateJsonFile(std::string_view path) {
        return std::filesystem::exists(FileOf(path)) || SaveJson(path, SerializeObject(T{}));
    }

private:
    static std::filesystem::path FileOf(std::string_view path);
};

}  // namespace wk
