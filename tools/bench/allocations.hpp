// Counts this thread's heap allocations, for the benchmarks that promise none.
#pragma once

#include <cstddef>

namespace wk {

std::size_t AllocationCount();

}  // namespace wk
