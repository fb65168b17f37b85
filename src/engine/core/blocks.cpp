#include "engine/core/blocks.hpp"

#include <new>
#include <vector>

namespace wk::detail {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WK_NO_BLOCK_POOL
#endif
#endif

#ifndef WK_NO_BLOCK_POOL
// Blocks in steps of this many bytes; larger ones are not kept.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 4096 / kGrain + 1;

// Never freed: a block may be given back while the program ends. Each thread keeps its own.
std::vector<void*>* FreeBlocks() {
    thread_local auto* lists = new std::vector<void*>[kClasses];
    return lists;
}
#endif

}  // namespace

// Under the address sanitizer every block is its own allocation, so that a use after its end is caught.
void* TakeBlock(std::size_t size) {
#ifndef WK_NO_BLOCK_POOL
    const std::size_t kind = (size + kGrain - 1) / kGrain;
    if (kind < kClasses) {
        std::vector<void*>& free = FreeBlocks()[kind];
        if (free.empty()) return ::operator new(kind * kGrain);
        void* block = free.back();
        free.pop_back();
        return block;
    }
#endif
    return ::operator new(size);
}

void GiveBlock(void* block, std::size_t size) noexcept {
#ifndef WK_NO_BLOCK_POOL
    const std::size_t kind = (size + kGrain - 1) / kGrain;
    if (kind < kClasses) {
        FreeBlocks()[kind].push_back(block);
        return;
    }
#endif
    ::operator delete(block, size);
}

}  // namespace wk::detail
