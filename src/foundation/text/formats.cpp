/*
 * Writes durations by cutting a total into units, each with a remainder followed by a division,
 * and writes floats without needless digits.
 */
#include "foundation/text/formats.hpp"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace wk {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string CountdownText(int seconds) {
    std::string text;
    WriteCountdownText(seconds, text);
    return text;
}

void WriteCountdownText(int seconds, std::string& text) {
    text.clear();
    const auto out = std::back_inserter(text);
    // A negative count ends here too and keeps its sign, so -5 gives "-5".
    if (seconds < kMinute) {
        fmt::format_to(out, "{:02}", seconds);
        return;
    }
    if (seconds >= kDay) fmt::format_to(out, "{}d ", seconds / kDay);
    // Tests the whole count, not the hours left over, so a day with no hours keeps its zeros:
    // 86700 seconds gives "1d 00:05:00".
    if (seconds >= kHour) fmt::format_to(out, "{:02}:", seconds % kDay / kHour);
    fmt::format_to(out, "{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string MinutesSecondsText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string DurationText(int seconds) {
    if (seconds < kMinute) return fmt::format("{}s", seconds);
    if (seconds >= 2 * kDay) return "> 2 days";
    const std::string rest = fmt::format("{:02}m {:02}s", seconds % kHour / kMinute, seconds % kMinute);
    // Hours are not reduced by days, since the count is below two days here: 90000 seconds gives
    // "25h 00m 00s".
    return seconds < kHour ? rest : fmt::format("{:02}h {}", seconds / kHour, rest);
}

std::string MinutesText(int minutes) {
    constexpr int kMinutesPerHour = kHour / kMinute;
    constexpr int kMinutesPerDay = kDay / kMinute;
    if (minutes < kMinutesPerHour) return fmt::format("{}m", minutes);
    const std::string rest =
        fmt::format("{:02}h {:02}m", minutes % kMinutesPerDay / kMinutesPerHour, minutes % kMinutesPerHour);
    return minutes < kMinutesPerDay ? rest : fmt::format("{:02}d {}", minutes / kMinutesPerDay, rest);
}

std::string FloatText(float value) {
    constexpr float kFirstExponent = 1e7f;
    // The general form turns to an exponent from 1e7 up, so larger values are written as whole
    // numbers: 12345678 would otherwise read "1.234568e+07".
    return std::abs(value) < kFirstExponent ? fmt::format("{:.7g}", value) : fmt::format("{:.0f}", value);
}

}  // namespace wk
