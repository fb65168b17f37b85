// Memory for the small things that a frame makes and drops by the hundred: task frames, tasks, tweens and the
// callbacks too large to keep in place. Each block is kept, once given back, for the next of its size.
#pragma once

#include <cstddef>

namespace wk::detail {

void* TakeBlock(std::size_t size);
void GiveBlock(void* block, std::size_t size) noexcept;

// For a class whose objects come and go all through play.
struct Pooled {
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBlock(block, size); }
};

}  // namespace wk::detail
