// Durations and numbers as the game writes them, the same in every language.
#pragma once

#include <string>

namespace wk {

std::string CountdownText(int seconds);                   // "07", "05:07", "01:05:07", "1d 01:05:07"
void WriteCountdownText(int seconds, std::string& text);  // the same into a kept string, for a clock's every tick
std::string MinutesSecondsText(int seconds);              // "05:07", whatever the hours
std::string DurationText(int seconds);                    // "7s", "05m 07s", "01h 05m 07s", "> 2 days"
std::string MinutesText(int minutes);                     // "5m", "01h 05m", "01d 01h 05m"
std::string FloatText(float value);                       // "3", "1.5": seven digits at most

}  // namespace wk
