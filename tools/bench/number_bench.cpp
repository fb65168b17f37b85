/*
 * Runs one chain of number operations per iteration and counts the heap allocations around each
 * pass, so that the result is an error as soon as a single one occurs.
 */
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "foundation/number/number.hpp"

namespace wk {
namespace {

// Budget: no allocation up to eight groups.
void NumberArithmetic(benchmark::State& state) {
    // The argument counts groups and the constructor takes one less: 8 becomes 7.
    const Number price(static_cast<int>(state.range(0)) - 1, 123.456f);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        const Number next = price.Multiply(1.15f).AddNumber(price).Subtract(price.Divide(3));
        benchmark::DoNotOptimize(price.PercentOf(next));
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("the arithmetic allocated");
}
BENCHMARK(NumberArithmetic)->Arg(2)->Arg(8);

}  // namespace
}  // namespace wk
