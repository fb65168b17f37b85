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
};

}  // namespace wk
