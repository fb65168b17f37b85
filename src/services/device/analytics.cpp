/*
 * Turns each event or property into a JSON line stamped with the device time. Lines gather in
 * memory and are appended to the file once collection is enabled; one limit bounds both places.
 */
#include "services/device/analytics.hpp"

#include <fstream>

#include "engine/platform/files.hpp"
#include "services/json_text.hpp"

namespace wk {
namespace {

void DropOlderLines(std::string& lines) {
    if (lines.size() <= Analytics::kMaxFileBytes) return;
    // Of 300000 bytes, the search starts at 300000 - 131072 = 168928 and the cut falls after the
    // next line break, so what is kept begins with a whole line. A last line longer than half the
    // limit goes too.
    const std::size_t end = lines.find('\n', lines.size() - Analytics::kMaxFileBytes / 2);
    lines.erase(0, end == std::string::npos ? end : end + 1);
}

}  // namespace

void Analytics::EnableCollection() {
    isCollecting_ = true;
    Flush();
}

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    auto list = nlohmann::json::array();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { list.push_back(nlohmann::json::array({parameter.name, value})); },
                   parameter.value);
    Record({{"event", name}, {"parameters", std::move(list)}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Record({{"property", name}, {"value", value}});
}

void Analytics::Record(nlohmann::json entry) {
    entry["time"] = clock_.DeviceTime().time_since_epoch().count();
    unwritten_ += JsonText(entry) + '\n';
    DropOlderLines(unwritten_);
    if (isCollecting_) Flush();
}

void Analytics::Flush() {
    std::ofstream(file_, std::ios::app | std::ios::binary) << std::exchange(unwritten_, {});
    std::error_code error;
    // A failed size query also returns a huge number, so the error is tested as well.
    if (std::filesystem::file_size(file_, error) <= kMaxFileBytes || error) return;
    std::string lines = ReadFile(file_).value_or("");
    DropOlderLines(lines);
    std::ofstream(file_, std::ios::binary) << lines;
}

}  // namespace wk
