// Stands in for an analytics service: one JSON line an event, in a file of bounded size. Nothing leaves the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "services/service_clock.hpp"

namespace wk {

class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, std::string> value;
    };

    static constexpr std::string_view kLevelUpEvent = "level_up";
    static constexpr std::string_view kUnlockAchievementEvent = "unlock_achievement";
    // The older half is dropped when the file outgrows this.
    static constexpr std::size_t kMaxFileBytes = 256 << 10;

    Analytics(const ServiceClock& clock, std::filesystem::path file) : clock_(clock), file_(std::move(file)) {}

    // Until then events wait in memory.
    void EnableCollection();
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);

private:
    void Record(nlohmann::json entry);
    void Flush();

    const ServiceClock& clock_;
    std::filesystem::path file_;
    std::string unwritten_;
    bool isCollecting_ = false;
};

}  // namespace wk
