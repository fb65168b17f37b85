#include "engine/core/ref.hpp"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "engine/core/fault.hpp"

namespace wk {
namespace {

// Never destroyed: objects with static storage may still hand their slots back while the program exits.
std::vector<std::uint32_t>& FreeSlots() {
    static auto& slots = *new std::vector<std::uint32_t>;
    return slots;
}

}  // namespace

void detail::DeadHandle(const std::type_info& pointerType, bool isNull) {
    Fatal(fmt::format("{} handle used: {}", isNull ? "empty" : "dead", boost::core::demangle(pointerType.name())));
}

Object::Object() {
    auto& freeSlots = FreeSlots();
    if (freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(detail::objectStamps.size());
        detail::objectStamps.push_back(0);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
    stamp_ = detail::objectStamps[slot_];
}

Object::~Object() {
    detail::objectStamps[slot_] = stamp_ + 2;
    FreeSlots().push_back(slot_);
}

}  // namespace wk
