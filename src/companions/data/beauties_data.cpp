/*
 * Looks up saved companions and gifts by id, and reads and changes the counters by their order.
 * The counters are reached through one table of member pointers, taken from the described fields,
 * so no switch has to be kept in step with them.
 */
#include "companions/data/beauties_data.hpp"

#include "engine/math/scalar.hpp"

namespace wk {

namespace {

// Lists the fields as WK_FIELDS names them, so order 1 is killZombieBattle. That list and the
// Order enum must keep the same sequence.
constexpr auto kCounters = []<template <class...> class List, class... Field>(List<Field...>) {
    return std::array{Field::pointer...};
}(boost::describe::describe_members<GetBeautyProcess, boost::describe::mod_any_access>{});
// IsCounter tests against kCounterCount, so a table of another size would be read past its end or
// only in part.
static_assert(kCounters.size() == GetBeautyProcess::kCounterCount);

}  // namespace

int GetBeautyProcess::GetProcessValue(int order) const { return IsCounter(order) ? this->*kCounters[order] : 0; }

void GetBeautyProcess::ChangeProcessValue(int order, int deltaValue) {
    if (!IsCounter(order)) return;
    int& counter = this->*kCounters[order];
    // The sum is made in 64 bits, so it cannot overflow before it is narrowed. A counter of 5
    // changed by -8 ends at 0.
    counter = std::max(0, SaturateToInt(std::int64_t{counter} + deltaValue));
}

bool GetBeautyProcess::AfterRead() {
    // Saved values skip ChangeProcessValue, so the floor of 0 is applied here too.
    for (const auto counter : kCounters) this->*counter = std::max(0, this->*counter);
    return true;
}

std::shared_ptr<BeautyData> BeautiesData::GetBeauty(int id) const {
    const auto found = std::ranges::find(listBeauties, id, &BeautyData::id);
    return found == listBeauties.end() ? nullptr : *found;
}

Number BeautiesData::GetItemAmount(CardBeautyGiftType giftType) const {
    const auto found = std::ranges::find(listBeautyGifts, giftType, &BeautyGiftData::id);
    return found == listBeautyGifts.end() ? Number() : found->amount;
}

}  // namespace wk
