/*
 * Keeps the takers sorted by rank and gives each press to the first living one that wants it.
 */
#include "ui/panel/back_key.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace wk {

void BackKey::Add(const Object* owner, Rank rank, std::function<bool()> wantsKey, Action onBack) {
    auto& takers = Instance->takers;
    // Owners that die later stay listed until the next Add, so Press checks them again.
    std::erase_if(takers, [](const Taker& taker) { return !taker.owner; });
    // Goes behind takers of equal rank, so the earliest added is asked first.
    takers.insert(std::ranges::upper_bound(takers, rank, {}, &Taker::rank),
                  {owner, rank, std::move(wantsKey), std::move(onBack)});
}

void BackKey::OnCreate() {
    Input::OnBack().Add(this, [this] { Press(); });
}

void BackKey::Press() const {
    const auto first = std::ranges::find_if(takers, [](const Taker& taker) { return taker.owner && taker.wantsKey(); });
    if (first != takers.end()) Call(first->onBack);
}

}  // namespace wk
