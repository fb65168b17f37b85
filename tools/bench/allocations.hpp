// Counts this thread's heap allocations, for the benchmarks that promise none.
#pragma once

#include <cstddef>

namespace wk {

std::size_t AllocationCount();

// With WALLKEEP_ALLOCATION_STACKS set in the environment, the allocations made while tracing is on are recorded with
// their call stacks, which PrintAllocationStacks writes to stderr, the most frequent first.
void TraceAllocations(bool isOn);
void PrintAllocationStacks();

}  // namespace wk
