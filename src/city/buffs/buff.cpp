/*
 * Totals are not cached. Each read folds the named values afresh, starting at the neutral value
 * and joining them through the virtual Combine, so the same code adds for Buff and multiplies for
 * XBuff.
 */
#include "city/buffs/buff.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/rounding.hpp"

namespace wk {

void Buff::SetBuffValue(std::string_view buffName, float buffValue) {
    listBuffValue.insert_or_assign(std::string(buffName), buffValue);
    OnBuffTotalChange();
}

float Buff::GetBuffValue(std::string_view buffName) const {
    const auto source = listBuffValue.find(buffName);
    return source == listBuffValue.end() ? Neutral() : source->second;
}

float Buff::GetBuffTotal() const {
    float total = Neutral();
    for (const auto& [name, value] : listBuffValue) total = Combine(total, value);
    return Settle(total);
}

float Buff::GetBuffTotal(std::span<const std::string> buffNames) const {
    float total = Neutral();
    // A name without a value counts as neutral, and one listed twice counts twice.
    for (const std::string& name : buffNames) total = Combine(total, GetBuffValue(name));
    return Settle(total);
}

float Buff::Settle(float total) const {
    // With a ceiling of 90, sources of 60 and 45.5 sum to 105.5 and settle at 90.
    const float rounded = RoundToDecimals(total, 2);
    return maxValue == kNoCeiling ? rounded : std::clamp(rounded, Neutral(), maxValue);
}

std::string Buff::DebugInfor(std::string_view nameBuff) const {
    std::string text(nameBuff);
    for (const auto& [name, value] : listBuffValue) text += fmt::format("\n{}-{}", name, value);
    return text;
}

}  // namespace wk
