/*
 * Draws a spin's result from the weights, then picks reels that show that result and no better
 * one, so the result decides the reels and never the reverse. Stakes and prizes are worked out
 * apart from the draw, from the bet option and the result's row.
 */
#include "events/slots/slot_machine_draw.hpp"

#include <algorithm>

#include "city/buffs/buff_manager.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

using Table = SlotMachineTable;

// Distinct symbols, drawn without repetition from 0 up to `below`.
template <std::size_t N>
std::array<int, N> Distinct(int below) {
    // Each drawn symbol leaves the pool, so none repeats. N must not exceed `below`, or the pool
    // runs empty.
    std::vector<int> pool(below);
    for (int symbol = 0; symbol < below; ++symbol) pool[symbol] = symbol;
    std::array<int, N> drawn{};
    for (int& symbol : drawn) {
        const auto at = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        symbol = *at;
        pool.erase(at);
    }
    return drawn;
}

bool IsWednesdayDoubled(int row) {
    const auto& doubled = OnlEventsManager::listOptionRewardSlotMachineEvent;
    return OnlEventsManager::Instance->slotMachineEvent.eventState == EventState::InEvent &&
           std::ranges::find(doubled, row) != doubled.end();
}

}  // namespace

std::vector<float> ResultRate() {
    // A copy, so that the buff isn't added to the shared table again at each draw.
    std::vector<float> rates = PullSourceManager::commonData.slotMachineRate;
    const float chance = BuffManager::IncreaseVictorySlotMachineChance.GetBuffTotal() / 100;
    for (float& rate : rates) rate += chance;
    return rates;
}

SlotDraw RandomResult(bool isFirstSpin) {
    if (isFirstSpin) return {Table::kFirstResult, ReelsFor(Table::kFirstResult)};
    // A draw past the last running sum loses, which is what the tables' shortfall below 100 is for.
    const int result = std::min(Master::RandomRate(ResultRate()), Table::kNoWin);
    return {result, ReelsFor(result)};
}

SlotReels ReelsFor(int result) {
    if (Table::IsWin(result) && result < Table::kPair) return {result, result, result};
    if (result == Table::kPair) {
        // Drawn from all five symbols, so symbol 4 may be in a pair. With same 2 and odd 0 the
        // reels are 0 2 2 or 2 0 2.
        const auto [same, odd] = Distinct<2>(Table::kSymbols);
        SlotReels reels{same, same, same};
        reels[Random::Range(0, 2)] = odd;
        return reels;
    }
    if (result == Table::kOneLucky) {
        // The other two differ and come from symbols 0 to 3, so no pair forms. With lucky 1, first
        // 3 and second 0 the reels are 3 4 0.
        const auto [first, second] = Distinct<2>(Table::kLuckySymbol);
        const int lucky = Random::Range(0, Table::kReels);
        SlotReels reels{};
        for (int reel = 0, other = 0; reel < Table::kReels; ++reel)
            reels[reel] = reel == lucky ? Table::kLuckySymbol : (other++ == 0 ? first : second);
        return reels;
    }
    // Any result that isn't a win ends here too.
    const auto [first, second, third] = Distinct<3>(Table::kLuckySymbol);
    return {first, second, third};
}

int RandomPassingSymbol() {
    // The weights sum to 100, and a draw of exactly 100 falls past them: it takes the last symbol.
    return std::min(Master::RandomRate(Table::randomItemTypeRate), Table::kSymbols - 1);
}

Number StakeOf(int option, const Number& gold) {
    return gold.Multiply(Table::betCoeff[std::clamp(option, 0, static_cast<int>(Table::betCoeff.size()) - 1)]);
}

Number PrizeOf(int row, const Number& stake) {
    if (!Table::IsWin(row)) return {};
    const float reward = BuffManager::IncreaseVictorySlotMachineReward.GetBuffTotal() / 100 + 1;
    // A stake of 500 on row 3 with a buff of 10 pays 500 * 1.1 * 20 = 11000 before any event
    // doubling.
    Number prize = stake.Multiply(reward * ToFloat(Table::rewardCoeff[row]));
    if (IsWednesdayDoubled(row)) prize.MultiplySelf(ToFloat(OnlEventsManager::slotMachineWednesdayEventCoeff));
    return prize;
}

}  // namespace wk
